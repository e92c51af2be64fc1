#pragma once
// The look and the short animations of a piece on the player's board or the mirror board: effect layers by
// effect id, the appear, shake and disappear animations, the fire-ignition and time-bomb blackening timers
// and the burnt look after a fire step. Driven by bus messages addressed to its piece.
//
// Ownership: filed on its piece, which owns it; the piece (its owner) is not retained. The effect nodes are
// children of the piece; the component keeps a list of them per effect id so that it can take them off again.
// The effects' layouts come from the effect pool of the piece's board layer, which it holds, and go back to
// it when they are taken off or the piece is cleaned up.

#include "Classes/Components/Component.h"
#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/Entities/TileEffectHolder.h"
#include "Engine/Core/Dictionary.h"

namespace engine {
class ProgressTimer;
}

namespace kz {

class GameEntity;

class TileEffectComponent : public Component, public TileEffectHolder {
 public:
  static constexpr const char* kName = "TileEffectComponent";
  // Actions on the piece.
  static constexpr int kShakeTag = 5;
  static constexpr int kDisappearTag = 6;

  TileEffectComponent();
  ~TileEffectComponent() override;

  bool init() override;
  bool registerMessages() override;
  void cleanupMessages() override;
  // Also gives the effects' layouts back: the piece is done.
  void cleanup() override;
  // Where the effects' layouts come from; without one they are read afresh.
  void setEffectPool(EffectPool* pool) { pool_ = pool; }

  // Shows the effect's nodes on the piece once; an id without a look adds nothing.
  void createEffect(int effectId);
  void removeEffect(int effectId);
  void removeAllEffects();
  bool hasEffect(int effectId) const;
  std::vector<int> getEffectIds() const override;
  // Only the black picture and an eye remain.
  void fireDark();

  void appear();
  void active();
  void stopActive();
  void disappear();
  void disappearTo(int column, int row);
  void fireLgnition(float seconds);
  void timeBompBlack(float seconds);
  // The fruit's own explosion as a board-wide effect at the tile's corner.
  void explode();
  // A skill's cool-down clock over the fruit's picture, once at a time; AfterShowCD takes it off.
  void showSkillCD();
  void AfterShowCD();
  void crushChange() {}

 private:
  GameEntity* tile() const;
  // Takes the nodes off the piece and gives them back to the pool.
  void takeOff(engine::Array* nodes);
  void addCurseLook();
  void appearCallback();
  void disappearActionCallback();

  void onAddEffect(CCMessage* message);
  void onRemoveEffect(CCMessage* message);
  void onClearEffect(CCMessage* message);
  void onAnswerFunctinalEffect(CCMessage* message);
  void onActive(CCMessage* message);
  void onStopActive(CCMessage* message);
  void onDisappear(CCMessage* message);
  void onDisappearTo(CCMessage* message);
  void onAppear(CCMessage* message);
  void onFireLgnition(CCMessage* message);
  void onFireLandedOnBoard(CCMessage* message);
  void onFireLgnitionEnd(CCMessage* message);
  void onTimeBompBlack(CCMessage* message);
  void onTimeBompBlackEnd(CCMessage* message);
  void onExhaustion(CCMessage* message);

  // Made when the first effect shows: most pieces never show one.
  engine::Dictionary& effects();

  engine::Ref<engine::Dictionary> effects_;
  engine::Ref<EffectPool> pool_;
  float ignitionSeconds_ = 0;
  // A child of the piece while it runs.
  engine::ProgressTimer* clock_ = nullptr;
  // The delayed end messages in flight, so that tearing the piece down cancels them.
  int ignitionEndId_ = 0;
  int blackEndId_ = 0;
};

}  // namespace kz
