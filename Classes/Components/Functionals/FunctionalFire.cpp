/*
 * Works out the burnt cells once, then plays them out on a timer. execDown fills result_ and
 * schedules update, which walks currentRow_ down and marks the tiles; at the bottom finish stops
 * the timer and hands the result to parseResult. A computer board reached through execWithData, or
 * a start at row 0, skips the timer and uses the base execution. burningFires lists the running
 * fires by raw pointer, so both stopFire and the destructor must take a fire out of it.
 */
#include "Classes/Components/Functionals/FunctionalFire.h"

#include <cmath>
#include <set>

#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
// The bottom rows burn across three columns; the column above them burns one cell per step.
constexpr int kBaseRows = 2;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// The fires whose timer runs; each leaves the set when it stops or goes.
std::set<FunctionalFire*>& burningFires() {
  static std::set<FunctionalFire*> fires;
  return fires;
}
}  // namespace

FunctionalFire::FunctionalFire() { engine::log("FunctionalFire create"); }
FunctionalFire::~FunctionalFire() {
  burningFires().erase(this);
  engine::log("FunctionalFire destroy");
}

void FunctionalFire::stopFiresOn(GameWorldContentComponent* board) {
  // A copy is walked because stopFire erases from the shared set, which would invalidate the
  // iterator in use.
  const std::set<FunctionalFire*> fires = burningFires();
  for (FunctionalFire* fire : fires) {
    if (fire->getBoard() == board) fire->stopFire();
  }
}

void FunctionalFire::getExecResult(engine::Dictionary* data, engine::Set* result) {
  const int column = functional_data::intFor(data, "column");
  const int row = functional_data::intFor(data, "row");
  // From column 3, row 5 this takes rows 4, 3 and 2 of column 3, and the next loop takes columns 2
  // to 4 in rows 1 and 0: nine cells.
  for (int r = row - 1; r >= kBaseRows; --r) takeAt(column, r, result);
  for (int r = kBaseRows - 1; r >= 0; --r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if (c != column || r != row) takeAt(c, r, result);
    }
  }
  engine::log("getExecResult:%d", static_cast<int>(result->count()));
}

void FunctionalFire::execWithData(engine::Dictionary* data) {
  if (isComputerBoard()) {
    FunctionalBase::execWithData(data);
  } else {
    execDown(data);
  }
}

void FunctionalFire::exec(CCMessage* message) {
  // A message without a dictionary reads as row 0, so execDown runs the base execution at once.
  execDown(message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr);
}

void FunctionalFire::execDown(engine::Dictionary* data) {
  const int row = functional_data::intFor(data, "row");
  if (row < 1) {
    FunctionalBase::execWithData(data);
    return;
  }
  stepDuration_ = KZConfig::gameConfig.FireDownTileDarkDuration;
  elapsed_ = 0;
  currentRow_ = row;
  column_ = functional_data::intFor(data, "column");
  data_ = data;
  if (!result_) renewResult();
  result_->removeAllObjects();
  // The cells are fixed before the first step, so a tile that arrives later is not marked by
  // update.
  getExecResult(data, result_);
  burning_ = true;
  burningFires().insert(this);
  scheduler()->schedule(this, &FunctionalFire::update, stepDuration_);
}

bool FunctionalFire::isRemember(GameEntity* entity) const {
  return entity && result_ && result_->containsObject(entity);
}

void FunctionalFire::update(float dt) {
  // Without a result set (already removed) the fire has nothing left to burn.
  if (!burning_ || !result_ || stepDuration_ <= 0) {
    stopFire();
    return;
  }
  // finish unschedules the timer, which may drop the last reference while this method still runs.
  engine::Ref<FunctionalFire> keep(this);
  elapsed_ += dt;
  // With a step of 0.1 and 0.25 elapsed, two rows burn now and 0.05 carries over to the next call,
  // so uneven frames do not change the pace.
  const int steps = static_cast<int>(std::floor(elapsed_ / stepDuration_));
  auto* bus = CCMessageManager::defaultManager();
  for (int i = 0; i < steps; ++i) {
    --currentRow_;
    if (!onBoard(column_, currentRow_)) continue;
    GameEntity* inCell = tileAt(column_, currentRow_);
    GameEntity* entity = isRemember(inCell) ? inCell : nullptr;
    if (entity) entity->state = kEntityStateHit;
    if (currentRow_ > 0) {
      auto* payload = engine::Dictionary::create();
      functional_data::setInt(payload, "effectId", kSpecialEffectFireStep);
      functional_data::setInt(payload, "column", column_);
      functional_data::setInt(payload, "row", currentRow_);
      functional_data::setInt(payload, "relationId", 0);
      bus->dispatchMessageWithType(kMsgPlaySpecialEffect, entity, bus->getBusObject(), payload);
    }
  }
  elapsed_ -= static_cast<float>(steps) * stepDuration_;
  if (currentRow_ < 1) finish();
}

void FunctionalFire::finish() {
  // stopFire clears data_, and relationId is still needed after it.
  engine::Ref<engine::Dictionary> data = data_;
  stopFire();
  parseResult(result_, static_cast<unsigned>(functional_data::intFor(data, "relationId")));
  if (!result_) return;
  auto* bus = CCMessageManager::defaultManager();
  // A snapshot keeps the loop valid if a handler changes the result set.
  for (const auto& object : result_->snapshot()) {
    auto* entity = static_cast<GameEntity*>(object.get());
    if (entity->getParent() && entity->row <= 1) {
      bus->dispatchMessageWithType(kMsgAnswerFunctionalEffect, this, entity,
                                   engine::Integer::create(kFunctionalFire));
    }
  }
}

void FunctionalFire::removeResult() {
  // The timer goes first, so no step runs on a result that is being removed.
  stopFire();
  FunctionalBase::removeResult();
}

void FunctionalFire::stopFire() {
  burningFires().erase(this);
  if (burning_) scheduler()->unschedule(this, &FunctionalFire::update);
  burning_ = false;
  data_.reset();
}

}  // namespace kz
