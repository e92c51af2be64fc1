/*
 * Raises a barrier in removeResult and settles it in removeEffect. On the computer's board the
 * strength is kept in counter_, which each attack message lowers; otherwise it goes into the
 * BattleModle, for the own or the rival side. At the end removeEffect may send an attack or an
 * animation message, while teardown clears the barrier without either.
 */
#include "Classes/Components/Functionals/FunctionalBarriers.h"

#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
BattleModle* battle() { return ModleFactory::shardModleFactory()->modle<BattleModle>(); }
}  // namespace

FunctionalBarriers::FunctionalBarriers() { engine::log("FunctionalBarriers create"); }
FunctionalBarriers::~FunctionalBarriers() { engine::log("FunctionalBarriers destroy"); }

void FunctionalBarriers::removeResult() {
  const int strength = static_cast<int>(getParam1());
  counter_ = strength;
  if (isComputerBoard()) {
    // This path returns before startContinueSchedule, and the receiver stays registered until
    // removeEffect or teardown takes it off.
    CCMessageManager::defaultManager()->registerReceiver(this, kMsgAIBattleAttack, nullptr,
                                                         &FunctionalBarriers::acceptMessage, this);
    return;
  }
  if (isSelf()) {
    battle()->StartBarriers(strength);
  } else {
    battle()->setMyBarriers(strength);
  }
  startContinueSchedule();
}

// The count may fall below zero, which removeEffect treats like zero. With a strength of 3, two
// attacks leave 1 and the barrier strikes back when it ends; three leave 0 and it does not.
void FunctionalBarriers::acceptMessage(CCMessage*) { --counter_; }

int FunctionalBarriers::boardAttackEntityId() const {
  GameWorldContentComponent* board = getBoard();
  auto* layer = board ? dynamic_cast<GameWorld*>(board->getWorldLayer()) : nullptr;
  TileFactoryComponent* factory = layer ? layer->getTileFactory() : nullptr;
  return factory ? factory->getAttackEntityId() : 0;
}

void FunctionalBarriers::removeEffect() {
  // Removing the receiver may drop the last other reference to this object, so it holds itself
  // until the end.
  engine::Ref<FunctionalBarriers> keep(this);
  CCMessageManager::defaultManager()->removeReceiver(this);
  const int attack = static_cast<int>(getParam2());
  const int attackEntityId = boardAttackEntityId();
  auto* bus = CCMessageManager::defaultManager();
  if (isComputerBoard()) {
    if (counter_ > 0) LocalBattleRequest::getInstance()->sendBattleAttack(attackEntityId, attack, false);
    return;
  }
  BattleModle* state = battle();
  if (isSelf()) {
    // On the own side the attack depends on the barrier still standing, but the animation message
    // is sent either way. On the rival side no attack is sent, and the message itself depends on
    // the barrier.
    if (state->BarriersExist())
      GameWorldContentComponent::battleLinkOf(getBoard()).sendBattleAttack(attackEntityId, attack, false);
    bus->dispatchMessageWithType(kMsgBarrierSelfAnimationMerge, this, nullptr);
  } else if (state->RivalBarriersExit()) {
    bus->dispatchMessageWithType(kMsgBarrierRivalAnimationMerge, this, nullptr);
  }
}

void FunctionalBarriers::teardown() {
  engine::Ref<FunctionalBarriers> keep(this);
  // The timer is stopped first, so that it does not end the effect again after the barrier has
  // been cleared.
  stopContinueSchedule();
  CCMessageManager::defaultManager()->removeReceiver(this);
  counter_ = 0;
  if (!isComputerBoard()) {
    BattleModle* state = battle();
    if (isSelf()) {
      state->ownBarrierOn = false;
      state->ownBarrierStrength = 0;
    } else {
      state->rivalBarrierOn = false;
      state->rivalBarrierStrength = 0;
    }
  }
}

}  // namespace kz
