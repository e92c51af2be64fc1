/*
 * Switches an attack reduction on in the shared BattleModle and off again when the effect ends.
 * The flag and the amount are set by removeResult before it starts the skill's timer, so the state
 * is complete when the time begins to run.
 */
#include "Classes/Components/Functionals/FunctionalAttackDecrease.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
[[maybe_unused]] BattleModle* battle() { return ModleFactory::shardModleFactory()->modle<BattleModle>(); }
}  // namespace

FunctionalAttackDecrease::FunctionalAttackDecrease() { engine::log("FunctionAttackDecrease create"); }
FunctionalAttackDecrease::~FunctionalAttackDecrease() { engine::log("FunctionAttackDecrease destroy"); }

void FunctionalAttackDecrease::removeResult() {
  battle()->attackDecreaseOn = true;
  battle()->attackDecrease = static_cast<int>(getParam2());
  startContinueSchedule();
}

// Only the flag is cleared: attackDecrease keeps its last value and has to be read together with
// the flag.
void FunctionalAttackDecrease::removeEffect() { battle()->attackDecreaseOn = false; }

}  // namespace kz
