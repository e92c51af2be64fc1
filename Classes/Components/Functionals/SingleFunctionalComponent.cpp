/*
 * Runs a single functional for its owner entity when the special message arrives, and takes its
 * result off when the effect completes. The owner's running flag admits one run, the functional
 * executes with the cell's data, and only then is the effect requested. Without an effect id the
 * run ends after execution. While an effect plays, the component holds the owner and listens for
 * completion or the game's end. Separate helpers swap the functional and turn removed tiles into
 * an attack.
 */
#include "Classes/Components/Functionals/SingleFunctionalComponent.h"

#include <algorithm>

#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Components/Functionals/FunctionalFire.h"
#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr unsigned kEffectCompleteTypes[] = {kMsgPlayGlobalEffectComplete, kMsgPlaySpecialEffectComplete};
}  // namespace

SingleFunctionalComponent::SingleFunctionalComponent() {
  setName("SingleFunctionalComponent");
  engine::log("SingleFunctionalComponent create");
}

SingleFunctionalComponent::~SingleFunctionalComponent() { engine::log("SingleFunctionalComponent destroy"); }

bool SingleFunctionalComponent::init() {
  engine::log("SingleFunctionalComponent init");
  return Component::init();
}

void SingleFunctionalComponent::cleanup() {
  // Done first, while the functional and the owner are both still at hand; the held owner is
  // released last because it may own this component.
  stopFunctional();
  Component::cleanup();
  heldOwner_.reset();
}

void SingleFunctionalComponent::stopFunctional() {
  // Only a fire has something to stop; for null or another kind of functional the cast gives null
  // and nothing happens.
  if (auto* fire = dynamic_cast<FunctionalFire*>(functional_.get())) fire->stopFire();
}

bool SingleFunctionalComponent::registerMessages() {
  engine::log("SingleFunctionalComponent::registerMessages");
  registerOwnerMessage(kMsgRunSpecial, &SingleFunctionalComponent::onRunSpecail);
  return true;
}

void SingleFunctionalComponent::cleanupMessages() { Component::cleanupMessages(); }

void SingleFunctionalComponent::registerEffectCompleteMessages() {
  auto* bus = CCMessageManager::defaultManager();
  for (unsigned type : kEffectCompleteTypes) {
    registerOwnerMessage(type, &SingleFunctionalComponent::onPlayGlobalEffectComplete);
    bus->registerReceiver(this, type, nullptr, &SingleFunctionalComponent::onPlayGlobalEffectComplete, this);
  }
  // A battle that ends before the effect completes sends no completion: the end lets go of the fruit.
  bus->registerReceiver(this, kMsgGameEnd, nullptr, &SingleFunctionalComponent::onGameOver, this);
}

void SingleFunctionalComponent::cleanupEffectCompleteMessages() {
  auto* bus = CCMessageManager::defaultManager();
  for (unsigned type : kEffectCompleteTypes) {
    removeOwnerMessage(type, &SingleFunctionalComponent::onPlayGlobalEffectComplete);
    bus->removeReceiver(this, type, &SingleFunctionalComponent::onPlayGlobalEffectComplete);
  }
  bus->removeReceiver(this, kMsgGameEnd, &SingleFunctionalComponent::onGameOver);
}

void SingleFunctionalComponent::setFunctional(FunctionalBase* functional) { functional_ = functional; }

GameEntity* SingleFunctionalComponent::ownerEntity() const { return dynamic_cast<GameEntity*>(getOwner()); }

unsigned SingleFunctionalComponent::getRelationId(engine::Object* object) const {
  if (auto* box = dynamic_cast<engine::Integer*>(object)) return static_cast<unsigned>(box->getValue());
  return id();
}

// Claims the owner's run. The flag sits on the entity, not on this component, and nothing here
// clears it, so a second run message for the same entity is refused. The source only names the
// caller in the log.
bool SingleFunctionalComponent::startRun(const char* source) {
  GameEntity* owner = ownerEntity();
  if (!owner) return false;
  if (owner->specialRunning) {
    engine::log("onRunSpecail functional is exed (%s)", source);
    ENGINE_ASSERT(false, "onRunSpecail functional is exed");
    return false;
  }
  owner->specialRunning = true;
  return true;
}

void SingleFunctionalComponent::onRunSpecail(CCMessage* message) {
  if (!startRun("SingleFunctionalComponent")) return;
  engine::Ref<SingleFunctionalComponent> keep(this);
  GameEntity* owner = ownerEntity();
  // Copied before the functional executes, because that may move the owner; the effect must still
  // play at the cell where the run began.
  const int column = owner->column;
  const int row = owner->row;
  engine::log("Tile::runSpecialFunction[%d]:%d,%d,%d", static_cast<int>(owner->id()), owner->functionalId,
              column, row);
  const unsigned relationId = getRelationId(message ? message->getData() : nullptr);
  engine::Ref<engine::Dictionary> data = functional_data::cellData(column, row, relationId);
  // Hold the owner from here: the chain or the effect may take it off the board before the completion.
  if (effectId_ != 0) heldOwner_ = owner;
  if (functional_) functional_->execWithData(data);
  // No effect means no completion message, so nothing is registered and this component does not
  // call removeResult for the run.
  if (effectId_ == 0) return;
  // The receivers must be in place before the effect is posted, or a completion sent during that
  // dispatch would be missed.
  registerEffectCompleteMessages();
  auto* payload = engine::Dictionary::createWithDictionary(data);
  functional_data::setInt(payload, "effectId", effectId_);
  // The cell's corner, not its centre: column 4 and row 1 give (300, 75). attackPositions below
  // uses centres.
  payload->setObject(CCPointValue::create(engine::Point(column * kCellSize, row * kCellSize)), "position");
  payload->setObject(this, "functionalComponent");
  auto* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlaySpecialEffect, this, bus->getBusObject(), payload);
}

void SingleFunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  // Releasing the held owner at the end may destroy it together with this component, so the
  // component keeps itself alive for the call.
  engine::Ref<SingleFunctionalComponent> keep(this);
  // Both completion types lead here; removing the receivers first makes the result come off once
  // per effect.
  cleanupEffectCompleteMessages();
  if (functional_) functional_->removeResult();
  heldOwner_.reset();
}

void SingleFunctionalComponent::onGameOver(CCMessage*) {
  engine::Ref<SingleFunctionalComponent> keep(this);
  cleanup();
}

void SingleFunctionalComponent::onExecFunction(CCMessage* message) {
  if (functional_) functional_->exec(message);
}

void SingleFunctionalComponent::onChangeFunction(CCMessage* message) {
  auto* box = message ? dynamic_cast<engine::Integer*>(message->getData()) : nullptr;
  // A message without a boxed integer, or with an id the factory does not know, leaves the current
  // functional in place and running.
  if (!box) return;
  FunctionalBase* made = FunctionalFactory::sharedFunctionalFactory()->createFunctional(box->getValue());
  if (!made) return;
  made->setOwnerComponent(this);
  if (GameEntity* owner = ownerEntity()) made->setTileEntityId(static_cast<int>(owner->entityId));
  // The old functional is stopped before it is replaced, since stopFunctional reaches only the one
  // held in the member.
  stopFunctional();
  functional_ = made;
}

// Returns the centres of the first removed entities, at most count of them. With count 5 and three
// removed entities it gives three points; an entity at column 2, row 3 gives (187.5, 262.5).
engine::Array* SingleFunctionalComponent::attackPositions(engine::Array* removed, int count) {
  auto* positions = engine::Array::create();
  const int n = std::min(count, static_cast<int>(removed->count()));
  for (int i = 0; i < n; ++i) {
    auto* entity = static_cast<GameEntity*>(removed->objectAtIndex(static_cast<size_t>(i)));
    positions->addObject(CCPointValue::create(
        engine::Point((entity->column + 0.5f) * kCellSize, (entity->row + 0.5f) * kCellSize)));
  }
  return positions;
}

void SingleFunctionalComponent::attackUseResult(engine::Array* removed, engine::Array* holes) {
  auto* battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
  // The attack strength comes from the number of holes, while the removed entities only supply the
  // positions, so the two counts may differ.
  const int count = battle->getSpecialAttackResult(static_cast<int>(holes->count()), true);
  // A result below 1 sends nothing at all, neither the message nor the two attack calls.
  if (count < 1) return;
  auto* payload = engine::Dictionary::create();
  functional_data::setInt(payload, "entityId", entityId_);
  functional_data::setInt(payload, "count", count);
  payload->setObject(attackPositions(removed, count), "attackResultPosition");
  // The same count goes out three ways: as a message with the positions, through the battle model,
  // and through the battle link of the functional's board.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgBattleAttack, this, nullptr, payload);
  battle->sendAttackMessage(entityId_, count, false);
  // Without a functional the link is looked up with a null board.
  GameWorldContentComponent* board = functional_ ? functional_->getBoard() : nullptr;
  GameWorldContentComponent::battleLinkOf(board).sendBattleAttack(entityId_, count, false);
}

}  // namespace kz
