/*
 * Runs an effect in two phases that share the set result_. First execWithData starts a new set,
 * lets getExecResult fill it and has parseResult mark the entities as hit and trigger the specials
 * among them. Later removeResult takes the entities off the board, drops the set and hands the
 * removed entities and their holes to the delegate. A subclass chooses its area by overriding
 * getExecResult, where takeAt adds one cell at a time.
 */
#include "Classes/Components/Functionals/FunctionalBase.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalDelegate.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 8;

// Skills and items count whatever their functionalId is; a fruit needs one above 0, so a fruit
// with 0 is hit but triggers nothing.
bool carriesSpecial(const GameEntity* entity) {
  return entity->category == kCategorySkill || entity->category == kCategoryItem ||
         (entity->category == kCategoryFruit && entity->functionalId > 0);
}
}  // namespace

FunctionalBase::FunctionalBase() { engine::log("FunctionalBase create[%d]", static_cast<int>(id())); }

FunctionalBase::~FunctionalBase() {
  engine::log("FunctionalBase destroy[%d]:%d,%d", static_cast<int>(id()),
              result_ ? static_cast<int>(result_->id()) : 0, 0);
}

bool FunctionalBase::init() {
  engine::log("FunctionalBase init");
  renewResult();
  return true;
}

bool FunctionalBase::init(GameWorldContentComponent* board) {
  // The call is virtual, so a subclass's init() runs before the board is set, and a failure there
  // leaves board_ as it was.
  if (!init()) return false;
  board_ = board;
  return true;
}

void FunctionalBase::exec(CCMessage* message) {
  execWithData(message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr);
}

void FunctionalBase::execWithData(engine::Dictionary* data) {
  const auto relationId = static_cast<unsigned>(functional_data::intFor(data, "relationId"));
  renewResult();
  getExecResult(data, result_);
  parseResult(result_, relationId);
}

void FunctionalBase::parseResult(engine::Set* result, unsigned relationId) {
  if (!result) return;
  // Specials run only after the whole result is marked, so a chained run finds every entity of
  // this result already hit. The references keep a special alive until setVisible even if its own
  // run takes it off the board.
  std::vector<engine::Ref<GameEntity>> specials;
  for (const auto& object : result->snapshot()) {
    auto* entity = static_cast<GameEntity*>(object.get());
    entity->state = kEntityStateHit;
    if (carriesSpecial(entity)) specials.emplace_back(entity);
  }
  for (const auto& entity : specials) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(
        kMsgRunSpecial, this, entity, engine::Integer::create(static_cast<int>(relationId)));
    entity->setVisible(false);
  }
}

void FunctionalBase::getExecResult(engine::Dictionary*, engine::Set*) {}

void FunctionalBase::removeResult() {
  if (!result_) return;
  // The arrays hold what the removal took off the board until the delegate has seen it.
  engine::Ref<engine::Array> removed = engine::Array::createWithCapacity(result_->count());
  engine::Ref<engine::Array> holes = engine::Array::createWithCapacity(result_->count());
  removeResult(removed, holes);
  afterRemoveResult(removed, holes);
}

void FunctionalBase::removeResult(engine::Array* removed, engine::Array* holes) {
  if (!result_) return;
  // A local reference keeps the set alive should a removal below lead to result_ being replaced or
  // released.
  engine::Ref<engine::Set> result = result_;
  engine::log("removeResult:%d,%d,%d", static_cast<int>(id()), static_cast<int>(result->count()),
              functionalId_);
  for (const auto& object : result->snapshot()) {
    auto* entity = static_cast<GameEntity*>(object.get());
    // The cell is looked up again because the board may have changed since the entity was taken.
    // An entity taken at 3,4 is removed if tileAt(3, 4) still returns it; if another piece stands
    // there, that piece is left alone unless the wrap case below applies.
    GameEntity* inCell = tileAt(entity->column, entity->row);
    if (inCell == entity) {
      removed->addObject(entity);
      // The cell is recorded before removeTile, so the hole does not depend on what the removal
      // does to the entity's column and row.
      holes->addObject(CCPointValue::create(engine::Point(entity->column, entity->row)));
      board_->removeTile(entity, true);
      entity->state = kEntityStateHit;
    } else if (inCell && entity->category == kCategoryWrap && inCell->category != kCategoryWrap) {
      // The wrap has let its inner fruit into the cell since it was taken: the fruit goes in its place.
      removed->addObject(inCell);
      holes->addObject(CCPointValue::create(engine::Point(inCell->column, inCell->row)));
      board_->removeTile(inCell, true);
    }
    engine::log("removeResult[%u]:tile[%u]:%d,%d:%d", id(), entity->id(), entity->column, entity->row,
                static_cast<int>(entity->retainCount()));
  }
  // The board gets all holes in one call, after the last entity has been dealt with.
  if (board_) board_->removeHoles(holes);
  // Dropping the set makes a second removal do nothing until init or the next execution makes a
  // new one.
  result_.reset();
}

void FunctionalBase::afterRemoveResult(engine::Array* removed, engine::Array* holes) {
  if (delegate_) delegate_->attackUseResult(removed, holes);
}

void FunctionalBase::sendGlobalEffectMessage(engine::Dictionary* data) {
  auto* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayGlobalEffect, nullptr, bus->getBusObject(), data);
}

void FunctionalBase::clearResult() {
  // The set is emptied but kept, so a removeResult after this still runs and gives the delegate
  // two empty arrays.
  if (result_) result_->removeAllObjects();
}

bool FunctionalBase::onBoard(int column, int row) {
  // Valid cells run from 0,0 to 6,7, so column 7 or row 8 is already off the board.
  return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

GameEntity* FunctionalBase::tileAt(int column, int row) const {
  if (!board_ || !onBoard(column, row)) return nullptr;
  return board_->tileAt(column, row);
}

bool FunctionalBase::takeAt(int column, int row, engine::Set* result, bool logged) {
  GameEntity* entity = tileAt(column, row);
  // The null test has to stay ahead of isTakeable. A refused entity keeps its targeted flag as it
  // was.
  if (!entity || !entity->isTakeable() || result->containsObject(entity)) return false;
  result->addObject(entity);
  entity->targeted = true;
  if (logged) {
    engine::log("addResult:%d,%d,%d,%u", static_cast<int>(entity->id()), column, row, entity->entityId);
  }
  return true;
}

void FunctionalBase::renewResult() { result_ = engine::Ref<engine::Set>(engine::Set::create()); }

}  // namespace kz
