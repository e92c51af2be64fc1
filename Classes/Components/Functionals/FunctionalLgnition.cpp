/*
 * Acts through shared state instead of tiles: removeResult writes three fields of the BattleModle.
 * It does not call the base version, so this class makes no wraps and starts no continue timer.
 */
#include "Classes/Components/Functionals/FunctionalLgnition.h"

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

FunctionalLgnition::FunctionalLgnition() { engine::log("FunctionalsLgnition create"); }
FunctionalLgnition::~FunctionalLgnition() { engine::log("FunctionalsLgnition destroy"); }

void FunctionalLgnition::removeResult() {
  BattleModle* state = battle();
  state->ignitionDuration = skillContinueTime();
  state->ignitionOn = true;
  // The cast drops the fraction, so a parameter of 2.9 gives a limit of 2.
  state->ignitionLimit = static_cast<int>(getParam1());
}

}  // namespace kz
