/*
 * Answers the move orders by setting the piece's position directly and ending the move before the
 * handler returns. Cell payloads are unpacked with MoveComponent's readers, and the moves meet in
 * `placeAt`, which hands the piece to the shared `MoveComponent::endOfMove`, so state changes
 * follow the same rules as in the animated moves.
 */
#include "Classes/Components/Entities/MoveInstantComponent.h"

#include "Classes/Components/Entities/MoveComponent.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

MoveInstantComponent::MoveInstantComponent() { setName(kName); }

GameEntity* MoveInstantComponent::entity() const { return static_cast<GameEntity*>(getOwner()); }

bool MoveInstantComponent::registerMessages() {
  registerOwnerMessages({
      {kMsgMoveToCell, &MoveInstantComponent::onMoveToCell},
      {kMsgMoveToCellWithDistance, &MoveInstantComponent::onMoveToCellWithDistance},
      {kMsgMoveToPrepare, &MoveInstantComponent::onMoveToPrepare},
      {kMsgMoveToGameWorld, &MoveInstantComponent::onMoveToGameWorld},
  });
  return true;
}

void MoveInstantComponent::onMoveToCell(CCMessage* message) {
  int column = 0, row = 0;
  MoveComponent::readCell(message, column, row);
  moveToCell(column, row, 0);
}

void MoveInstantComponent::onMoveToCellWithDistance(CCMessage* message) {
  int column = 0, row = 0, distance = 0;
  MoveComponent::readCellWithDistance(message, column, row, distance);
  moveToCell(column, row, distance);
}

void MoveInstantComponent::onMoveToPrepare(CCMessage* message) {
  moveToPreapre(static_cast<CCPointValue*>(message->getData())->getValue());
}

void MoveInstantComponent::onMoveToGameWorld(CCMessage* message) {
  int column = 0, row = 0;
  MoveComponent::readCell(message, column, row);
  moveToGameWorld(column, row);
}

// The state is left alone here, so a new piece is still new when `placeAt` ends the move, and it
// becomes entering with kMsgMoveToPrepareComplete.
void MoveInstantComponent::moveToPreapre(const engine::Point& point) { placeAt(point); }

void MoveInstantComponent::moveToGameWorld(int column, int row) {
  GameEntity* piece = entity();
  if (piece->state == kEntityStateNew) piece->state = kEntityStateEntering;
  placeAt(GameWorldContentComponent::cellPosition(piece, column, row));
}

// The distance only sets a duration in the animated move; with nothing to time it goes unused,
// which is why `onMoveToCell` can pass 0.
void MoveInstantComponent::moveToCell(int column, int row, int) {
  GameEntity* piece = entity();
  if (piece->state == kEntityStateNew) piece->state = kEntityStateSettled;
  placeAt(GameWorldContentComponent::cellPosition(piece, column, row));
}

void MoveInstantComponent::placeAt(const engine::Point& point) {
  GameEntity* piece = entity();
  piece->moving = true;
  // Set before the end is reported, so a waiter that acts at once finds the piece at its goal.
  piece->setPosition(point);
  MoveComponent::endOfMove(piece, false);
}

}  // namespace kz
