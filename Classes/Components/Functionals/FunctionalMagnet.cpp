/*
 * Listens for attacks while the skill runs and answers each one with a progress-decrease message.
 * removeResult registers the receiver and starts the inherited timer; when the time is up,
 * FunctionalSkill::update calls removeEffect, which ends the listening.
 */
#include "Classes/Components/Functionals/FunctionalMagnet.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SoundModle.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
[[maybe_unused]] BattleModle* battle() { return ModleFactory::shardModleFactory()->modle<BattleModle>(); }
}  // namespace

FunctionalMagnet::FunctionalMagnet() { engine::log("FunctionalMagnet create"); }
FunctionalMagnet::~FunctionalMagnet() { engine::log("FunctionalMagnet destroy"); }

namespace {
constexpr int kAttackSound = 67;
}  // namespace

void FunctionalMagnet::removeResult() {
  // The two boards have separate attack messages, and the receiver listens for its own board's
  // alone.
  const unsigned type = isComputerBoard() ? kMsgAIBattleAttack : kMsgBattleAttack;
  CCMessageManager::defaultManager()->registerReceiver(this, type, nullptr, &FunctionalMagnet::acceptMessage,
                                                       this);
  startContinueSchedule();
}

void FunctionalMagnet::acceptMessage(CCMessage*) {
  auto* bus = CCMessageManager::defaultManager();
  // The computer's board has its own decrease message and returns before the sound.
  if (isComputerBoard()) {
    bus->dispatchMessageWithType(kMsgAIProgressDecrease, this, nullptr);
    return;
  }
  if (auto* sound = ModleFactory::shardModleFactory()->modle<SoundModle>())
    sound->playMusic(kAttackSound, true);
  bus->dispatchMessageWithType(kMsgProgressDecrease, this, nullptr);
}

// Replaces the base's unwrapping, as this skill makes no wraps. Without it, attacks after the end
// would still be answered.
void FunctionalMagnet::removeEffect() { CCMessageManager::defaultManager()->removeReceiver(this); }

}  // namespace kz
