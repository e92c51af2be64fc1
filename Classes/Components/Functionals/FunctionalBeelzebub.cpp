/*
 * Keeps the drop shift in the shared BattleModle: removeResult sets it and starts the timed phase,
 * and removeEffect puts it back to 0.
 */
#include "Classes/Components/Functionals/FunctionalBeelzebub.h"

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

FunctionalBeelzebub::FunctionalBeelzebub() { engine::log("FunctionalBeelzebub create"); }
FunctionalBeelzebub::~FunctionalBeelzebub() { engine::log("FunctionalBeelzebub destroy"); }

void FunctionalBeelzebub::removeResult() {
  // The value is assigned, not added, so a second run replaces the first shift and one
  // removeEffect clears it.
  battle()->columnShift = static_cast<int>(getParam1());
  startContinueSchedule();
}

void FunctionalBeelzebub::removeEffect() { battle()->columnShift = 0; }

}  // namespace kz
