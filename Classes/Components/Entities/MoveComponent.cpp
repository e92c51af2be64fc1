/*
 * Turns move orders from the bus into actions on the owning piece and reports when a move has
 * ended. The handlers unpack a cell or point and call the matching move method, which sets
 * `moving`, advances the state where needed and arranges for `moveActionCallback` to be called at
 * the end. That hands over to `endOfMove`, where the state picks the report and, for a new or
 * entering piece, the next state. A dropped tile thus goes from new through entering to settled in
 * two moves.
 */
#include "Classes/Components/Entities/MoveComponent.h"

#include <cstdlib>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Entities/TileMotion.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr float kPrepareDuration = 0.1f;
constexpr float kPrepareScale = 0.75f;
constexpr float kBoardScale = 1.0f;
// The point above every column that a dropped tile is thrown to.
constexpr float kTopY = 675;
// The height the fall is counted from: 9 steps down to row 0, 2 to row 7.
constexpr float kFallFromY = 712;
// The slowed look of a tile while the exhaustion skill holds the board.
constexpr int kEffectSlowFall = 15;

const GameConfig& tuning() { return KZConfig::gameConfig; }

}  // namespace

MoveComponent::MoveComponent() { setName(kName); }

GameEntity* MoveComponent::entity() const { return static_cast<GameEntity*>(getOwner()); }

bool MoveComponent::registerMessages() {
  registerOwnerMessages({
      {kMsgMoveToCell, &MoveComponent::onMoveToCell},
      {kMsgMoveToCellWithDistance, &MoveComponent::onMoveToCellWithDistance},
      {kMsgMoveToPrepare, &MoveComponent::onMoveToPrepare},
      {kMsgMoveToGameWorld, &MoveComponent::onMoveToGameWorld},
      {kMsgMoveInstantToCell, &MoveComponent::onMoveInstantToCell},
      {kMsgEntityCleanup, &MoveComponent::onEntityNodeCleanup},
  });
  return true;
}

void MoveComponent::readCell(CCMessage* message, int& column, int& row) {
  // The data must be a CCPointValue, since the cast is unchecked; it holds the column as x and the
  // row as y, so (3, 5) is column 3, row 5.
  const IntPoint cell(static_cast<CCPointValue*>(message->getData())->getValue());
  column = cell.x;
  row = cell.y;
}

void MoveComponent::readCellWithDistance(CCMessage* message, int& column, int& row, int& distance) {
  auto* data = static_cast<engine::Dictionary*>(message->getData());
  auto* position = engine::castTo<CCPointValue>(data->objectForKey("Position"));
  const IntPoint cell(position ? position->getValue() : engine::Point());
  column = cell.x;
  row = cell.y;
  distance = DictionaryUtil(data).getInt("Distance");
}

void MoveComponent::onMoveToCell(CCMessage* message) {
  int column = 0, row = 0;
  readCell(message, column, row);
  moveToCell(column, row);
}

void MoveComponent::onMoveToCellWithDistance(CCMessage* message) {
  int column = 0, row = 0, distance = 0;
  readCellWithDistance(message, column, row, distance);
  moveToCell(column, row, distance);
}

void MoveComponent::onMoveToPrepare(CCMessage* message) {
  moveToPreapre(static_cast<CCPointValue*>(message->getData())->getValue());
}

void MoveComponent::onMoveToGameWorld(CCMessage* message) {
  int column = 0, row = 0;
  readCell(message, column, row);
  moveToGameWorld(column, row);
}

void MoveComponent::onMoveInstantToCell(CCMessage* message) {
  int column = 0, row = 0;
  readCell(message, column, row);
  moveInstantToCell(column, row);
}

void MoveComponent::onEntityNodeCleanup(CCMessage*) {
  // `endOfMove` clears `moving`, so a piece at rest reports nothing here; one cut off mid-move
  // would otherwise leave its waiters without a report.
  if (entity()->moving) moveActionCallback();
}

void MoveComponent::moveToPreapre(const engine::Point& point) {
  GameEntity* piece = entity();
  engine::log("moveToPreapre[%u]:%f,%f", piece->id(), point.x, point.y);
  piece->moving = true;
  // The stopped sequence takes its closing callback with it, so the replaced move sends no report
  // and only the new one does.
  piece->stopActionByTag(kMoveActionTag);
  engine::Action* move =
      engine::Sequence::create({engine::MoveTo::create(kPrepareDuration, point),
                                engine::CallFunc::create(this, &MoveComponent::moveActionCallback)});
  move->setTag(kMoveActionTag);
  piece->runAction(move);
  // Runs beside the move without the move's tag, so a later stop of kMoveActionTag leaves the
  // scaling to finish.
  piece->runAction(engine::ScaleTo::create(kPrepareDuration, kPrepareScale));
}

void MoveComponent::moveToGameWorld(int column, int row) {
  GameEntity* piece = entity();
  // A tile that is still new has not been through the waiting place; made entering here, it ends
  // this move settled with kMsgMoveToGameWorldComplete instead of kMsgMoveToPrepareComplete.
  if (piece->state == kEntityStateNew) piece->state = kEntityStateEntering;
  engine::log("moveToGameWorld[%u]:%d,%d", piece->id(), column, row);
  piece->moving = true;

  const int slowDown = board::battle()->fallSlowDown;
  // A factor of 1 is the normal fall; with any other, the slow-fall effect is ordered for the
  // piece before the throw starts.
  if (slowDown != 1) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgAddEffect, this, piece,
                                                                engine::Integer::create(kEffectSlowFall));
  }
  const engine::Point top(static_cast<float>(column) * GameWorldContentComponent::kCellSize, kTopY);
  const engine::Point target = GameWorldContentComponent::cellPosition(piece, column, row);
  // The cast drops any fraction, so the fall counts whole cells: a target 2.5 cells below
  // kFallFromY gives 2 steps.
  const int steps = static_cast<int>((kFallFromY - target.y) / GameWorldContentComponent::kCellSize);
  piece->stopActionByTag(kMoveActionTag);
  engine::Action* move =
      TileMotion::intoBoard(piece, top, target, steps, slowDown, this, &MoveComponent::moveActionCallback);
  move->setTag(kMoveActionTag);
  piece->runAction(move);
  piece->runAction(engine::ScaleTo::create(tuning().StartPositionToGameWorldParabolaDuration, kBoardScale));
}

void MoveComponent::moveToCell(int column, int row) {
  moveToCell(column, row, std::abs(entity()->row - row));
}

void MoveComponent::moveToCell(int column, int row, int distance) {
  GameEntity* piece = entity();
  // Sent straight to a cell, a new tile counts as settled, so the move ends with
  // kMsgMoveToCellComplete and the entering stage is passed over.
  if (piece->state == kEntityStateNew) piece->state = kEntityStateSettled;
  piece->moving = true;
  piece->stopActionByTag(kMoveActionTag);
  // Time grows with the distance: 3 cells take three times TileDownDuration.
  const float duration = static_cast<float>(distance) * tuning().TileDownDuration;
  engine::Action* move = engine::Sequence::create(
      {engine::MoveTo::create(duration, GameWorldContentComponent::cellPosition(piece, column, row)),
       engine::CallFunc::create(this, &MoveComponent::moveActionCallback)});
  move->setTag(kMoveActionTag);
  piece->runAction(move);
}

void MoveComponent::moveInstantToCell(int column, int row) {
  GameEntity* piece = entity();
  piece->moving = true;
  if (piece->state == kEntityStateNew) piece->state = kEntityStateSettled;
  piece->setPosition(GameWorldContentComponent::cellPosition(piece, column, row));
  // No action is started: the move ends inside this call, so the position has to be set first for
  // waiters to find the piece in its cell.
  moveActionCallback();
}

void MoveComponent::moveActionCallback() {
  GameEntity* piece = entity();
  engine::log("moveActionCallback[%u]:s:%d,p:%d,%d", piece->id(), piece->state, piece->column, piece->row);
  endOfMove(piece, true);
}

void MoveComponent::endOfMove(GameEntity* entity, bool appearingReports) {
  // Held through the reports: a waiter may take the piece off the board.
  engine::Ref<GameEntity> piece = entity;
  // Cleared before the reports go out: a waiter may answer with a new move, which sets `moving`
  // again, and clearing it afterwards would wipe that. The state changes below come before their
  // reports for the same reason.
  piece->moving = false;
  auto* bus = CCMessageManager::defaultManager();
  switch (piece->state) {
    case kEntityStateNew:
      piece->state = kEntityStateEntering;
      bus->dispatchMessageWithType(kMsgMoveToPrepareComplete, piece.get(), nullptr);
      break;
    case kEntityStateEntering:
      piece->state = kEntityStateSettled;
      bus->dispatchMessageWithType(kMsgMoveToGameWorldComplete, piece.get(), nullptr);
      break;
    case kEntityStateSettled:
    case kEntityStateHit:
      bus->dispatchMessageWithType(kMsgMoveToCellComplete, piece.get(), nullptr);
      break;
    case kEntityStateAppearing:
      // MoveComponent passes true and MoveInstantComponent false, so an appearing piece that is
      // placed without animation there ends its move silently.
      if (appearingReports) bus->dispatchMessageWithType(kMsgMoveToCellComplete, piece.get(), nullptr);
      break;
    default:
      break;
  }
}

}  // namespace kz
