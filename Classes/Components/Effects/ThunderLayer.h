#pragma once
// The fruit dish's lightning: a bar of light grows from the dish to each of its targets and shrinks back,
// then the targets explode, the dish bursts and, a moment later, the effect reports its end to the board's
// effect dispatcher (which removes this layer) and to the dish's functional component.
//
// Ownership: made by the effect dispatcher and added to the dish tile's parent, which holds it. It retains
// its targets, the positions and the dish; its bus registration is gone once the bars have run down, and the
// two end reports hold it until they are delivered.

#include "Engine/Core/Array.h"
#include "Engine/Core/Set.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Scene/Layer.h"

class CCMessage;

namespace kz {

class FunctionalComponent;
class Tile;

class ThunderLayer : public engine::Layer {
 public:
  static constexpr const char* kBarPicture = "ccb/effect/pkz_fruit_dish_effect_a.png";
  static constexpr const char* kBurst = "pkz_fruit_dish_effect_b.ccbi";

  static ThunderLayer* create();
  ThunderLayer();
  ~ThunderLayer() override;

  bool init() override;
  // The targets: older tiles, or live board pieces.
  void setResult(engine::Set* targets) { targets_ = targets; }
  engine::Set* getResult() const { return targets_.get(); }
  // The dish's position first, then one per target in the set's order (CCPointValue).
  void setPositions(engine::Array* positions) { positions_ = positions; }
  engine::Array* getPositions() const { return positions_.get(); }
  void setTile(Tile* tile);
  Tile* getTile() const { return tile_.get(); }
  void setComponent(FunctionalComponent* component);
  void setExplodePos(const engine::Point& point) { explodePos_ = point; }

  // One bar per target, at 0 %, growing on every `SlightFlyTime` tick.
  void start();
  // kMsgThunderEffectComplete from any sender, addressed to this layer.
  void registerMessages();
  void onPlayEffectComplete(CCMessage* message);

  // The angle of the bar from a to b, in degrees clockwise.
  static float get(const engine::Point& a, const engine::Point& b);

  bool isRunning() const { return running_; }
  const std::vector<engine::Ref<engine::ProgressTimer>>& getBars() const { return bars_; }

 private:
  void step(float dt);
  void increase(float amount);
  void decrease(float amount);
  // A live piece explodes with its fruit's look.
  void explodeTarget(engine::Object* target);

  bool running_ = false;
  engine::Point explodePos_;
  std::vector<engine::Ref<engine::ProgressTimer>> bars_;
  engine::Ref<engine::Set> targets_;
  engine::Ref<engine::Array> positions_;
  engine::Ref<FunctionalComponent> component_;
  engine::Ref<Tile> tile_;
};

}  // namespace kz
