#pragma once
// The player's board layer's one dispatcher of board-wide animations: bus-33 requests (explosions, wrap
// breaks, fireworks) and bus-36 special effects of special tiles, which it counts while they play. When the
// last special effect has ended it posts bus 35 from the bus object, which the board waits for before it
// raises a soil row. Each special effect answers its functional with bus 37 when its animation ends.
//
// Ownership: made and owned by the board layer, its owner (not retained); its animations are children of
// the layer, taken from the layer's effect pool, and go back to it when their completion removes them.

#include "Classes/Components/Component.h"
#include "Classes/Components/Effects/EffectTypes.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Geometry.h"

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

namespace kz {

class EffectPool;
class GameWorld;
class GlobalEffectBase;

class GlobalEffectComponent : public Component {
 public:
  GlobalEffectComponent();
  ~GlobalEffectComponent() override;

  bool init() override;
  bool registerMessages() override;
  void cleanupMessages() override;
  void setOwner(engine::Object* owner) override;
  int getSpecialEffectCount() const { return specialEffects_; }

  // Starts the effect object of the request's type (skills, sweeps and the start signal); the effect holds
  // itself through what it starts. Other types start nothing.
  void PlaySkillEffect(const engine::Point& position, CCMessage* message);

  // Completions, each given the dictionary the effect prepared.
  void AnimationCallBackFunction(engine::Object* data);
  void SimpleAnimationCallBackFunction(engine::Object* data);
  void makeTileBlack(engine::Object* data);
  void fireEmitterActionCallback(engine::Node* carrier, engine::Object* data);
  void SkillFlyCallback(engine::Node* carrier, engine::Object* data);

  // Spare operations that no effect uses: running the request's functional component at its cell (bus 40
  // with "column", "row" and "relationId"), taking a node off its parent, and a dish explosion that draws
  // nothing.
  void sendMessage(CCMessage* message);
  void emitterActionCallback(engine::Node* node);
  void playFruitExplodeByFruitCompo(const engine::Point&, engine::Object*) {}

  // The battle screen's nodes that the effects jolt or draw on.
  static constexpr int kRivalBarTag = 204;
  static constexpr int kFireworksTag = 209;
  static constexpr int kMirrorPictureTag = 401;

 private:
  engine::Node* layer() const { return layer_; }
  EffectPool* pool() const;
  // An effect of "ccb/Effects/" from the board's pool (read afresh without one), added to the layer, whose
  // end calls the callback with data. When the effect cannot be read, calls the callback at once and returns
  // null. `removeEffectObjects` gives the roots back to the pool.
  engine::Node* playWithCompletion(const char* file, const char* timeline,
                                   void (GlobalEffectComponent::*callback)(engine::Object*),
                                   engine::Dictionary* data);
  engine::Node* playPlain(const char* file, const char* timeline);

  void onPlayEffect(CCMessage* message);
  void onPlayEffectComplete(CCMessage* message);
  void onPlaySpecialEffect(CCMessage* message);
  void onPlaySpecialEffectComplete(CCMessage* message);

  void playExplode(engine::Dictionary* payload, engine::Object* sender);
  void playFire(engine::Dictionary* payload, engine::Object* sender);
  void playFruitComp(engine::Dictionary* payload, engine::Object* sender);
  void playCross(engine::Dictionary* payload, engine::Object* sender);
  void playCross3(engine::Dictionary* payload, engine::Object* sender);
  void playFireExplode(engine::Dictionary* payload, engine::Object* sender);

  void playFruitExplode(engine::Dictionary* payload);
  void WrapFruitdisapper(engine::Dictionary* payload);
  void playTileExplode(engine::Dictionary* payload);
  void playLandBomb(engine::Dictionary* payload);
  void FireExplodeEffect(const engine::Point& position);
  void SkillEffect(const engine::Point& position, int skillId);
  void playFireBoom(const engine::Point& at, engine::Object* sender);

  void removeEffectObjects(engine::Dictionary* data);
  void finishSpecialEffect();

  GlobalEffectBase* makeEffect(GlobalEffectType type);

  int specialEffects_ = 0;
  // The owner as a node and as a board layer, where it is one.
  engine::Node* layer_ = nullptr;
  GameWorld* world_ = nullptr;
  // Made with the dispatcher and gone with it; nothing puts an effect in it.
  engine::Ref<engine::Array> effects_;
};

}  // namespace kz
