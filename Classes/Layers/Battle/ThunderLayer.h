#pragma once
// The fruit-dish effect of the older sprite tiles: a bar grows from the dish to each target, shrinks back
// and fades, then the targets still on the board explode, the dish's burst plays, and the dispatcher and
// the dish's functional hear that the effect has ended.
//
// Ownership: made by the board-wide effect dispatcher, added to the dish tile's parent, and left there; it
// holds its targets, its positions, the dish tile and the functional component until it goes. What a tile
// of the older family does (its explosion, its functional component) comes through `tileHooks`, filled by
// that family's source.

#include <functional>
#include <vector>

#include "Engine/Core/Array.h"
#include "Engine/Core/Set.h"
#include "Engine/Scene/Layer.h"

class CCMessage;

namespace engine {
class ProgressTimer;
}

namespace kz {

class ThunderLayer : public engine::Layer {
 public:
  static constexpr const char* kBarPicture = "ccb/effect/pkz_fruit_dish_effect_a.png";
  static constexpr const char* kBurstLayout = "pkz_fruit_dish_effect_b.ccbi";
  static constexpr float kBurstScale = 1.25f;
  static constexpr float kBarLength = 1.25f;  // of the distance to the target
  static constexpr float kBarHeight = 64;
  static constexpr uint8_t kFadeStep = 30;

  // What the older sprite tiles offer the effect.
  struct TileHooks {
    std::function<void(engine::Node* tile)> fruitExplode;
    // The tile's functional component, which hears the end of the effect; null when none.
    std::function<engine::Object*(engine::Node* tile)> functionalComponent;
  };
  static TileHooks& tileHooks();

  static ThunderLayer* create();
  ~ThunderLayer() override;
  bool init() override;

  void setResult(engine::Set* targets) { targets_ = targets; }
  // The dish's position first, then one per target in the set's order.
  void setPositions(engine::Array* positions) { positions_ = positions; }
  void setTile(engine::Node* tile) { tile_ = tile; }
  void setComponent(engine::Object* component) { component_ = component; }
  void setExplodePos(const engine::Point& position) { explodePosition_ = position; }

  void start();
  void registerMessages();
  void update(float dt) override;

  bool isRunning() const { return running_; }
  const std::vector<engine::ProgressTimer*>& getBars() const { return bars_; }
  // The angle of the bar from a to b, in degrees as the bars are turned.
  static float get(const engine::Point& a, const engine::Point& b);

 private:
  void increase(float dt);
  void decrease(float dt);
  void onPlayEffectComplete(CCMessage* message);
  engine::Point positionAt(size_t index) const;

  bool running_ = false;
  engine::Point explodePosition_;
  std::vector<engine::ProgressTimer*> bars_;  // children of this layer
  engine::Ref<engine::Set> targets_;
  engine::Ref<engine::Array> positions_;
  engine::Ref<engine::Object> component_;
  engine::Ref<engine::Node> tile_;
};

}  // namespace kz
