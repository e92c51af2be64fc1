/*
 * Sets the fall slowdown in the shared BattleModle when the result is removed, starts the timed
 * phase, and has removeEffect restore the neutral value.
 */
#include "Classes/Components/Functionals/FunctionalExhaustion.h"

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

FunctionalExhaustion::FunctionalExhaustion() { engine::log("FunctionalExhaustion create"); }
FunctionalExhaustion::~FunctionalExhaustion() { engine::log("FunctionalExhaustion destroy"); }

namespace {
// The resting value is 1, not 0, so ending the effect must write this constant instead of clearing
// the field.
constexpr int kNoExhaustion = 1;
}  // namespace

void FunctionalExhaustion::removeResult() {
  // Any fraction in the parameter is cut off: 2.5 would be stored as 2.
  battle()->fallSlowDown = static_cast<int>(getParam1());
  startContinueSchedule();
}

void FunctionalExhaustion::removeEffect() { battle()->fallSlowDown = kNoExhaustion; }

}  // namespace kz
