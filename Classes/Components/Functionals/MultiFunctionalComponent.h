#pragma once
// A list of functionals run together from one entity: the base of the item and skill components and of
// their computer-board forms. A run (kMsgRunSpecial) asks for the entity's effect and executes every
// functional from the last to the first; the effect's completion has them all take their results off the
// board.
//
// Ownership: filed on its entity, which owns it; it retains its functionals. From the effect request until
// the completion it also holds the entity, which may leave the board meanwhile; `cleanup` lets go of it, and
// the battle's end (kMsgGameEnd) cleans up a component still waiting, as its completion will never come.

#include "Classes/Components/Component.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

class FunctionalBase;
class GameWorldContentComponent;

class MultiFunctionalComponent : public Component {
 public:
  static constexpr float kCellSize = 75.0f;

  MultiFunctionalComponent();
  ~MultiFunctionalComponent() override;

  bool init() override;
  void cleanup() override;
  bool registerMessages() override;
  void cleanupMessages() override;

  void addFunctional(FunctionalBase* functional);
  // The functional of the id, added; null (with the assertion logged) when the id names none.
  FunctionalBase* addFunctionalWithId(int id, int unused);
  // One functional per boxed id, on the component's board; ids that name none are skipped.
  void createFunctionals(engine::Array* ids);
  void createFunctionals(engine::Array* ids, engine::Array* data);
  virtual void createFunctionalsWithData(engine::Dictionary* data);
  void execFunctionals(engine::Dictionary* data);
  void removeFunctionals();

  void onExecFunction(CCMessage* message);
  void onChangeFunction(CCMessage* message);
  void onRunSpecail(CCMessage* message);
  virtual void runSpecail(engine::Object* object);
  virtual void onPlayGlobalEffectComplete(CCMessage* message);
  void onGameOver(CCMessage* message);
  unsigned getRelationId(engine::Object* object) const;

  void registerEffectCompleteMessages();
  void cleanupEffectCompleteMessages();
  // True from an effect request until its completion.
  bool isResultPending() const { return resultPending_; }

  engine::Array* getFunctionals() const { return functionals_.get(); }
  GameWorldContentComponent* getBoard() const { return board_; }
  void setBoard(GameWorldContentComponent* board) { board_ = board; }
  int getEffectId() const { return effectId_; }
  void setEffectId(int effectId) { effectId_ = effectId; }

 protected:
  // Holds the owner, waits for the completion and posts kMsgPlayGlobalEffect with the payload (the component
  // added as "functionalComponent").
  void requestEffect(engine::Object* owner, engine::Dictionary* payload);
  // The completion: its rows go, the results are taken off and the owner is let go.
  void completeEffect();
  // Takes off a result whose effect has not ended yet, before the functionals run again.
  void removePendingResult();

  engine::Ref<engine::Array> functionals_;
  // The owner, held while its effect plays.
  engine::Ref<engine::Object> heldOwner_;

 private:
  void removeComponentRows();

  GameWorldContentComponent* board_ = nullptr;
  int effectId_ = 0;
  bool resultPending_ = false;
};

}  // namespace kz
