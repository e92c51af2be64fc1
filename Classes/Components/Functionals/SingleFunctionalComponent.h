#pragma once
// The component of a special fruit on the player's boards: when the fruit is triggered (kMsgRunSpecial) it
// runs the fruit's functional from the fruit's cell, asks for the fruit's effect, and when the effect has
// played has the functional take its result off the board; the removal becomes an attack.
//
// Ownership: filed on the fruit, which owns it; it retains its functional. From the effect request until the
// completion it also holds the fruit, which usually leaves the board (and its last other holder) meanwhile;
// `cleanup` lets go of it and stops a burning fire, so nothing outlives a board that is torn down; the
// battle's end (kMsgGameEnd) cleans up a component still waiting, as its completion will never come.

#include "Classes/Components/Component.h"
#include "Classes/Components/Functionals/FunctionalDelegate.h"

namespace kz {

class FunctionalBase;
class GameEntity;

class SingleFunctionalComponent : public Component, public FunctionalDelegate {
 public:
  static constexpr float kCellSize = 75.0f;

  SingleFunctionalComponent();
  ~SingleFunctionalComponent() override;

  bool init() override;
  void cleanup() override;
  bool registerMessages() override;
  void cleanupMessages() override;

  virtual void onPlayGlobalEffectComplete(CCMessage* message);
  void onGameOver(CCMessage* message);
  void attackUseResult(engine::Array* removed, engine::Array* holes) override;

  void onRunSpecail(CCMessage* message);
  void onExecFunction(CCMessage* message);
  void onChangeFunction(CCMessage* message);
  unsigned getRelationId(engine::Object* object) const;

  void registerEffectCompleteMessages();
  void cleanupEffectCompleteMessages();

  FunctionalBase* getFunctional() const { return functional_.get(); }
  void setFunctional(FunctionalBase* functional);
  int getEffectId() const { return effectId_; }
  void setEffectId(int effectId) { effectId_ = effectId; }
  int getEntityId() const { return entityId_; }
  void setEntityId(int entityId) { entityId_ = entityId; }

 protected:
  GameEntity* ownerEntity() const;
  // Marks the owner running; false (with the assertion logged) when it ran already.
  bool startRun(const char* source);
  // The attack positions: the centres of the removed cells, never more than there are removed tiles.
  static engine::Array* attackPositions(engine::Array* removed, int count);
  void stopFunctional();

  engine::Ref<FunctionalBase> functional_;
  // The owner, held while its effect plays.
  engine::Ref<engine::Object> heldOwner_;

 private:
  int effectId_ = 0;
  int entityId_ = 0;
};

}  // namespace kz
