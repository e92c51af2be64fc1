/*
 * Gathers the takeable tiles around the cell named in the execution data. When the result is
 * removed, it tells those tiles to turn black. The duration travels in each message, so ending the
 * effect does nothing here.
 */
#include "Classes/Components/Functionals/FunctionalTimeBomb.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
[[maybe_unused]] BattleModle* battle() { return ModleFactory::shardModleFactory()->modle<BattleModle>(); }
}  // namespace

FunctionalTimeBomb::FunctionalTimeBomb() { engine::log("FunctionalTimeBomb create"); }
FunctionalTimeBomb::~FunctionalTimeBomb() { engine::log("FunctionalTimeBomb destroy"); }

void FunctionalTimeBomb::getExecResult(engine::Dictionary* data, engine::Set* result) {
  const int column = functional_data::intFor(data, "column");
  const int row = functional_data::intFor(data, "row");
  // With column 3 and row 5 this visits columns 2 to 4 of rows 4 to 6, the centre included; a cell
  // that yields no entity is skipped.
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      GameEntity* entity = tileAt(c, r);
      if (entity && entity->isTakeable()) result->addObject(entity);
    }
  }
  column_ = column;
  row_ = row;
}

void FunctionalTimeBomb::removeResult() {
  const float time = skillContinueTime();
  if (!result_) return;
  auto* bus = CCMessageManager::defaultManager();
  for (const auto& object : result_->snapshot()) {
    auto* entity = static_cast<GameEntity*>(object.get());
    // A tile may have moved or left the board since execution, so only one still in its own cell
    // gets the message.
    if (inOwnCell(entity))
      bus->dispatchMessageWithType(kMsgTimeBombBlack, this, entity, engine::Float::create(time));
  }
}

void FunctionalTimeBomb::removeEffect() {}

}  // namespace kz
