#pragma once
// The effect algorithm of a special tile, an item or a skill. Given the cell it acts from it works out which
// board entities it takes (its result), makes them hit and passes the trigger on to the special tiles among
// them; later it takes them off the board and tells its delegate, which turns the removal into an attack.
//
// Ownership: made by `FunctionalFactory` (or a component's own switch) and held by the functional component
// that drives it. It holds its result set; the board, the owner component and the delegate are not retained.

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Set.h"

class CCMessage;

namespace kz {

class FunctionalDelegate;
class GameEntity;
class GameWorldContentComponent;

class FunctionalBase : public engine::Object {
 public:
  FunctionalBase();
  ~FunctionalBase() override;

  // Makes the empty result set. True.
  virtual bool init();
  virtual bool init(GameWorldContentComponent* board);
  // `execWithData` with the message's data.
  virtual void exec(CCMessage* message);
  // One execution: a new result set, the area, then the hits and the chain.
  virtual void execWithData(engine::Dictionary* data);
  // Makes the result hit and runs the special tiles among it (kMsgRunSpecial with the relation id).
  virtual void parseResult(engine::Set* result, unsigned relationId);
  // Adds the taken entities to the result; the base takes nothing.
  virtual void getExecResult(engine::Dictionary* data, engine::Set* result);
  // Takes the result off the board and tells the delegate. Nothing when there is no result set.
  virtual void removeResult();
  // The removal proper: fills removed (entities) and holes (CCPointValue cells).
  virtual void removeResult(engine::Array* removed, engine::Array* holes);
  // The delegate's `attackUseResult`, when there is one.
  virtual void afterRemoveResult(engine::Array* removed, engine::Array* holes);

  // Posts kMsgPlayGlobalEffect to the bus object with the data.
  void sendGlobalEffectMessage(engine::Dictionary* data);
  void clearResult();

  // Takes one takeable entity into the result: added, marked `targeted`, and logged when `logged`.
  // False (nothing done) when the cell is off the board, empty, not takeable or already in the result.
  bool takeAt(int column, int row, engine::Set* result, bool logged = true);

  bool isComputerBoard() const { return computerBoard_; }
  void setComputerBoard(bool computerBoard) { computerBoard_ = computerBoard; }
  int getFunctionalId() const { return functionalId_; }
  void setFunctionalId(int id) { functionalId_ = id; }
  int getTileEntityId() const { return tileEntityId_; }
  void setTileEntityId(int id) { tileEntityId_ = id; }
  GameWorldContentComponent* getBoard() const { return board_; }
  void setBoard(GameWorldContentComponent* board) { board_ = board; }
  engine::Set* getResult() const { return result_.get(); }
  engine::Object* getOwnerComponent() const { return ownerComponent_; }
  void setOwnerComponent(engine::Object* owner) { ownerComponent_ = owner; }
  FunctionalDelegate* getDelegate() const { return delegate_; }
  void setDelegate(FunctionalDelegate* delegate) { delegate_ = delegate; }

  static bool onBoard(int column, int row);

 protected:
  // Starts a new, empty result set.
  void renewResult();
  // The entity in the cell, or null (also for cells off the board).
  GameEntity* tileAt(int column, int row) const;

  engine::Ref<engine::Set> result_;

 private:
  bool computerBoard_ = false;
  int functionalId_ = 0;
  int tileEntityId_ = 0;
  GameWorldContentComponent* board_ = nullptr;
  engine::Object* ownerComponent_ = nullptr;
  FunctionalDelegate* delegate_ = nullptr;
};

}  // namespace kz
