/*
 * Runs every functional in a list for one entity and takes their results off once the entity's
 * effect has played. A run builds the cell data, requests the effect if an effect id is set, and
 * then executes the functionals; the completion message later triggers the removal. In between,
 * the component holds its owner and listens for both completion types and the game's end.
 * Receivers put directly on the bus are matched by explicit removals, so a registration added in
 * one place needs its counterpart in the other. The board must be set before functionals are
 * added, because they receive it at that moment.
 */
#include "Classes/Components/Functionals/MultiFunctionalComponent.h"

#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
// Either type ends the wait through the same handler; registration and removal both walk this
// table, so they stay in step.
constexpr unsigned kEffectCompleteTypes[] = {kMsgPlayGlobalEffectComplete, kMsgPlaySpecialEffectComplete};
}  // namespace

MultiFunctionalComponent::MultiFunctionalComponent() {
  setName("MultiFunctionalComponent");
  engine::log("MultiFunctionalComponent create");
}

MultiFunctionalComponent::~MultiFunctionalComponent() {
  engine::log("MultiFunctionalComponent destroy");
  removeComponentRows();
}

bool MultiFunctionalComponent::init() {
  engine::log("MultiFunctionalComponent init");
  functionals_ = engine::Array::create();
  return Component::init();
}

void MultiFunctionalComponent::cleanup() {
  Component::cleanup();
  removeComponentRows();
  // Released last: the held owner may be the only thing keeping the entity, and with it this
  // component, alive.
  heldOwner_.reset();
}

void MultiFunctionalComponent::removeComponentRows() {
  auto* bus = CCMessageManager::defaultManager();
  bus->removeReceiver(this, kMsgExecFunction, &MultiFunctionalComponent::onExecFunction);
  for (unsigned type : kEffectCompleteTypes) {
    bus->removeReceiver(this, type, &MultiFunctionalComponent::onPlayGlobalEffectComplete);
  }
}

bool MultiFunctionalComponent::registerMessages() {
  engine::log("MultiFunctionalComponent::registerMessages");
  registerOwnerMessage(kMsgExecFunction, &MultiFunctionalComponent::onExecFunction);
  // This second registration goes straight to the bus, beside the owner's one, and
  // removeComponentRows takes it out again.
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgExecFunction, nullptr,
                                                       &MultiFunctionalComponent::onExecFunction, this);
  registerOwnerMessage(kMsgChangeFunction, &MultiFunctionalComponent::onChangeFunction);
  registerOwnerMessage(kMsgRunSpecial, &MultiFunctionalComponent::onRunSpecail);
  return true;
}

void MultiFunctionalComponent::cleanupMessages() {
  Component::cleanupMessages();
  removeComponentRows();
}

void MultiFunctionalComponent::registerEffectCompleteMessages() {
  auto* bus = CCMessageManager::defaultManager();
  for (unsigned type : kEffectCompleteTypes) {
    registerOwnerMessage(type, &MultiFunctionalComponent::onPlayGlobalEffectComplete);
    bus->registerReceiver(this, type, nullptr, &MultiFunctionalComponent::onPlayGlobalEffectComplete, this);
  }
  // A battle that ends before the effect completes sends no completion: the end lets go of the owner.
  bus->registerReceiver(this, kMsgGameEnd, nullptr, &MultiFunctionalComponent::onGameOver, this);
}

void MultiFunctionalComponent::cleanupEffectCompleteMessages() {
  auto* bus = CCMessageManager::defaultManager();
  for (unsigned type : kEffectCompleteTypes) {
    removeOwnerMessage(type, &MultiFunctionalComponent::onPlayGlobalEffectComplete);
    bus->removeReceiver(this, type, &MultiFunctionalComponent::onPlayGlobalEffectComplete);
  }
  bus->removeReceiver(this, kMsgGameEnd, &MultiFunctionalComponent::onGameOver);
}

void MultiFunctionalComponent::addFunctional(FunctionalBase* functional) {
  if (!functional) return;
  functional->setOwnerComponent(this);
  // The functional gets the board as it is now; a later setBoard on the component does not reach
  // functionals already in the list.
  functional->setBoard(board_);
  functionals_->addObject(functional);
}

FunctionalBase* MultiFunctionalComponent::addFunctionalWithId(int id, int) {
  FunctionalBase* functional = FunctionalFactory::sharedFunctionalFactory()->createFunctional(id);
  if (!functional) {
    ENGINE_ASSERT(false, "MultiFunctionalComponent::addFunctionalWithId functional is null ");
    return nullptr;
  }
  addFunctional(functional);
  return functional;
}

void MultiFunctionalComponent::createFunctionals(engine::Array* ids) {
  if (!ids) return;
  for (engine::Object* object : *ids) {
    // An entry that is not a boxed integer is treated like an unknown id and skipped.
    auto* id = dynamic_cast<engine::Integer*>(object);
    FunctionalBase* functional =
        id ? FunctionalFactory::sharedFunctionalFactory()->createFunctional(id->getValue()) : nullptr;
    if (!functional) continue;
    functional->setBoard(board_);
    functionals_->addObject(functional);
  }
}

void MultiFunctionalComponent::createFunctionals(engine::Array*, engine::Array*) {}

// Hook for derived components. This version builds nothing, so onChangeFunction leaves the list
// empty unless a subclass overrides it.
void MultiFunctionalComponent::createFunctionalsWithData(engine::Dictionary*) {}

void MultiFunctionalComponent::execFunctionals(engine::Dictionary* data) {
  engine::Ref<engine::Array> functionals = functionals_;
  // The index is tested before it is lowered, so an empty list runs no pass and three functionals
  // run as 2, 1, 0.
  for (size_t i = functionals->count(); i-- > 0;) {
    static_cast<FunctionalBase*>(functionals->objectAtIndex(i))->execWithData(data);
  }
}

void MultiFunctionalComponent::removeFunctionals() {
  engine::Ref<engine::Array> functionals = functionals_;
  for (size_t i = functionals->count(); i-- > 0;) {
    static_cast<FunctionalBase*>(functionals->objectAtIndex(i))->removeResult();
  }
}

void MultiFunctionalComponent::onExecFunction(CCMessage* message) {
  execFunctionals(message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr);
}

void MultiFunctionalComponent::onChangeFunction(CCMessage* message) {
  functionals_->removeAllObjects();
  createFunctionalsWithData(message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr);
}

void MultiFunctionalComponent::onRunSpecail(CCMessage* message) {
  runSpecail(message ? message->getData() : nullptr);
}

// A boxed integer, such as 42, is used as the relation id itself; null or any other object falls
// back to this component's own id.
unsigned MultiFunctionalComponent::getRelationId(engine::Object* object) const {
  if (auto* box = dynamic_cast<engine::Integer*>(object)) return static_cast<unsigned>(box->getValue());
  return id();
}

void MultiFunctionalComponent::runSpecail(engine::Object* object) {
  auto* owner = dynamic_cast<GameEntity*>(getOwner());
  if (!owner) return;
  engine::Ref<MultiFunctionalComponent> keep(this);
  // A repeated run is only logged and still goes ahead, unlike in SingleFunctionalComponent, where
  // startRun refuses it.
  if (owner->specialRunning) engine::log("onRunSpecail functional is exed");
  owner->specialRunning = true;
  engine::log("Tile::runSpecialFunction[%d]:%d,%d,%d", static_cast<int>(owner->id()), owner->functionalId,
              owner->column, owner->row);
  const unsigned relationId = getRelationId(object);
  engine::Ref<engine::Dictionary> data = functional_data::cellData(owner->column, owner->row, relationId);
  // With effect id 0 no effect is requested, so no completion is awaited and the results stay
  // until removeFunctionals is called in some other way.
  if (effectId_ != 0) {
    // The payload is a copy, so the effect's extra entries do not end up in the data the
    // functionals receive.
    auto* payload = engine::Dictionary::createWithDictionary(data);
    functional_data::setInt(payload, "effectId", effectId_);
    // The cell's origin in board units: column 2 and row 3 give (150, 225) with cells of 75.
    payload->setObject(CCPointValue::create(engine::Point(owner->column * kCellSize, owner->row * kCellSize)),
                       "position");
    // Requested before the functionals execute, so the owner is already held if their work takes
    // it off the board.
    requestEffect(owner, payload);
  }
  execFunctionals(data);
}

void MultiFunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  engine::log("MultiFunctionalComponent::onPlayGlobalEffectComplete");
  completeEffect();
}

void MultiFunctionalComponent::onGameOver(CCMessage*) {
  // The cleanup lets go of the held owner, which may in turn own this component; the extra
  // reference keeps it valid until the call returns.
  engine::Ref<MultiFunctionalComponent> keep(this);
  cleanup();
}

void MultiFunctionalComponent::requestEffect(engine::Object* owner, engine::Dictionary* payload) {
  // Held from here: the owner may leave the board before the completion removes the results.
  heldOwner_ = owner;
  resultPending_ = true;
  // Clearing first means a second request during a pending effect does not leave two sets of
  // receivers, which would handle one completion twice.
  cleanupEffectCompleteMessages();
  registerEffectCompleteMessages();
  payload->setObject(this, "functionalComponent");
  auto* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus->getBusObject(), payload);
}

void MultiFunctionalComponent::completeEffect() {
  engine::Ref<MultiFunctionalComponent> keep(this);
  // The receivers go before the results are removed, so a further completion message, of either
  // type, does not start the removal again.
  cleanupEffectCompleteMessages();
  resultPending_ = false;
  removeFunctionals();
  // The owner is let go only now because removing the results may still need the entity.
  heldOwner_.reset();
}

// Does nothing unless an effect is pending. The receivers and the held owner are left as they are;
// the next requestEffect renews both.
void MultiFunctionalComponent::removePendingResult() {
  if (!resultPending_) return;
  resultPending_ = false;
  removeFunctionals();
}

}  // namespace kz
