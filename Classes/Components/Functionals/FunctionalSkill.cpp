/*
 * Drives a timed skill in stages. execWithData fills the result set through the subclass's
 * getExecResult; removeResult swaps each chosen fruit or wrap for a new wrap and starts the timer;
 * update ends the skill, and removeEffect opens the wraps still in place. wraps_ joins the last
 * stages by remembering which wraps this skill made. A subclass that replaces removeResult must
 * call startContinueSchedule itself if it wants the timed end.
 */
#include "Classes/Components/Functionals/FunctionalSkill.h"

#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/Entities/TileEffectHolder.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Utils/GameUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr float kCellSize = 75.0f;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

SkillModle* skillModle() { return ModleFactory::shardModleFactory()->modle<SkillModle>(); }
}  // namespace

FunctionalSkill::FunctionalSkill() = default;
FunctionalSkill::~FunctionalSkill() = default;

void FunctionalSkill::execWithData(engine::Dictionary* data) {
  const auto relationId = static_cast<unsigned>(functional_data::intFor(data, "relationId"));
  self_ = functional_data::boolFor(data, "self");
  // The result must be renewed before getExecResult, which adds to the set and does not clear it.
  renewResult();
  getExecResult(data, result_);
  parseResult(result_, relationId);
}

void FunctionalSkill::parseResult(engine::Set*, unsigned) {
  engine::log("FunctionalSkill::parseResult do nothing");
}

// Gives 0 without a skill modle; a started timer then ends at its first tick.
float FunctionalSkill::skillContinueTime() const {
  SkillModle* skills = skillModle();
  return skills ? skills->getSkillContinueTime(skillId_) : 0.0f;
}

void FunctionalSkill::removeResult() {
  engine::log("FunctionalSkill::removeResult:%d", result_ ? static_cast<int>(result_->count()) : 0);
  wraps_ = engine::Ref<engine::Array>(engine::Array::create());
  engine::Ref<engine::Array> innerData = engine::Array::create();
  SkillModle* skills = skillModle();
  const int wrapId = skills ? skills->getWrapId(skillId_) : 0;
  if (result_ && getBoard()) {
    for (const auto& object : result_->snapshot()) {
      auto* entity = static_cast<GameEntity*>(object.get());
      // The inner tile must be obtained before wrapInPlace removes the entity from the board. The
      // ref keeps it alive until the new wrap has it.
      engine::Ref<GameEntity> inner = innerFor(entity);
      // Tiles that cannot be wrapped stay on the board as they are.
      if (!inner) continue;
      GameEntity* wrap = wrapInPlace(entity, wrapId, inner);
      wraps_->addObject(wrap);
      innerData->addObject(GameUtils::innerData(static_cast<int>(inner->entityId), wrap->column, wrap->row,
                                                inner->functionalId, inner->category));
    }
  }
  // The delegate is told even when nothing was wrapped; the list is then empty.
  if (skillDelegate_) skillDelegate_->notifyRemoveResult(wrapId, innerData);
  startContinueSchedule();
}

// Returns the tile to put inside the new wrap: a fresh copy for a fruit, the existing inner tile
// for a wrap, so wraps are not nested. Other categories, or a wrap without an inner tile, give
// null.
GameEntity* FunctionalSkill::innerFor(GameEntity* entity) {
  GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
  if (entity->category == kCategoryFruit) {
    GameEntity* copy = factory->createFruit(static_cast<int>(entity->entityId), entity->functionalId);
    if (isComputerBoard()) {
      factory->setupAIFruitComponents(copy, getBoard());
    } else {
      factory->setupFruitComponents(copy, getBoard());
      // The copy starts without the original's tile effects, so they are added again. This is done
      // for the player's board alone.
      copyTileEffects(entity, copy);
    }
    return copy;
  }
  if (entity->category != kCategoryWrap) return nullptr;
  GameEntity* inner = innerTileOf(entity);
  // Still held by the old wrap's component until that wrap goes; the new wrap takes it over.
  if (inner) inner->removeFromParentAndCleanup(false);
  return inner;
}

GameEntity* FunctionalSkill::wrapInPlace(GameEntity* entity, int wrapId, GameEntity* inner) {
  GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
  GameWorldContentComponent* board = getBoard();
  // The cell is noted first, since the entity is not to be relied on once it has left the board.
  const int column = entity->column;
  const int row = entity->row;
  board->removeTile(entity, true);
  GameEntity* wrap = factory->createWrap(wrapId);
  if (isComputerBoard()) {
    factory->setupAIWrapComponents(wrap, inner, board);
  } else {
    factory->setupWrapComponents(wrap, inner, board);
  }
  board->addTileAt(wrap, column, row);
  // Cell to position: column 2, row 3 gives (150, 225).
  wrap->setPosition(engine::Point(column * kCellSize, row * kCellSize));
  wrap->state = kEntityStateSettled;
  return wrap;
}

GameEntity* FunctionalSkill::innerTileOf(GameEntity* wrap) {
  auto* holder = dynamic_cast<InnerTileHolder*>(wrap->getComponent("WrapComponent"));
  return holder ? holder->getInnerTile() : nullptr;
}

void FunctionalSkill::copyTileEffects(GameEntity* from, GameEntity* to) {
  auto* holder = dynamic_cast<TileEffectHolder*>(from->getComponent("TileEffectComponent"));
  if (!holder) return;
  auto* bus = CCMessageManager::defaultManager();
  for (int effectId : holder->getEffectIds()) {
    // Effects are sent as messages, one for each id, with the copy as the target.
    bus->dispatchMessageWithType(kMsgAddEffect, this, to, engine::Integer::create(effectId));
  }
}

// True only if the board still holds this very tile at the cell it names. The onBoard check comes
// first, so tileAt is not asked about a cell outside the board.
bool FunctionalSkill::inOwnCell(GameEntity* entity) const {
  return getBoard() && onBoard(entity->column, entity->row) &&
         getBoard()->tileAt(entity->column, entity->row) == entity;
}

// Opens the wraps of this skill and reports what was inside to the delegate, which gets an empty
// list if no wrap is left.
void FunctionalSkill::removeEffect() {
  engine::Ref<engine::Array> unwrapped = engine::Array::create();
  auto* bus = CCMessageManager::defaultManager();
  if (wraps_) {
    for (const auto& object : wraps_->snapshot()) {
      auto* wrap = static_cast<GameEntity*>(object.get());
      // A wrap that was destroyed or replaced during the skill must not be opened again.
      if (!inOwnCell(wrap)) continue;
      wrap->setVisible(false);
      GameEntity* inner = innerTileOf(wrap);
      // The inner tile's values and the cell are read before the messages below, whose handlers
      // may detach the inner tile. A wrap without one is reported with id 0.
      const int innerId = inner ? static_cast<int>(inner->entityId) : 0;
      const int innerFunctional = inner ? inner->functionalId : 0;
      const int column = wrap->column;
      const int row = wrap->row;
      bus->dispatchMessageWithType(kMsgWrapDisappear, this, wrap);
      bus->dispatchMessageWithType(kMsgClearEffect, this, wrap);
      bus->dispatchMessageWithType(kMsgWrapReleaseInner, this, wrap);
      auto* entry = engine::Dictionary::create();
      functional_data::setInt(entry, "innerId", innerId);
      functional_data::setInt(entry, "column", column);
      functional_data::setInt(entry, "row", row);
      functional_data::setInt(entry, "funcationalId", innerFunctional);
      functional_data::setInt(entry, "category", kCategoryFruit);
      unwrapped->addObject(entry);
    }
    // Forgetting the wraps keeps a second call from opening them again.
    wraps_->removeAllObjects();
  }
  if (skillDelegate_) skillDelegate_->notifyRemvoeEffect(unwrapped);
}

void FunctionalSkill::startContinueSchedule() {
  // Set before the start message, so its receivers already find the skill running.
  running_ = true;
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgSkillEffectStart, this,
                                                              getOwnerComponent());
  continueTime_ = skillContinueTime();
  scheduler()->schedule(this, &FunctionalSkill::update, kContinueInterval);
}

void FunctionalSkill::stopContinueSchedule() {
  scheduler()->unschedule(this, &FunctionalSkill::update);
  running_ = false;
}

void FunctionalSkill::update(float dt) {
  elapsed_ += dt;
  // The skill ends at the first tick that reaches the time, so it can last slightly longer than
  // continueTime_.
  if (elapsed_ < continueTime_) return;
  // The delegate or a message receiver may drop the last other reference; this one keeps the
  // object alive until update returns.
  engine::Ref<FunctionalSkill> keep(this);
  // The timer stops before the effect is undone, so no further tick can end the skill twice, and
  // receivers of the finish message find it no longer running.
  stopContinueSchedule();
  removeEffect();
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgSkillEffectFinish, this,
                                                              getOwnerComponent());
}

}  // namespace kz
