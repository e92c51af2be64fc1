/*
 * Carries out the use of an item, waiting for the player to choose a cell when the item needs one.
 * In that case the run message is parked: its payload is kept, choose mode is requested, and the
 * choice resumes the run with the kept payload. The run settles the cell, clears a result still
 * pending, requests the effect and executes the functionals at once, so their results stand on the
 * board while the effect plays. The registrations outlast the completion, so the item can be used
 * again.
 */
#include "Classes/Components/Functionals/TargetMultiFunctionalComponent.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

TargetMultiFunctionalComponent::TargetMultiFunctionalComponent() {
  engine::log("TargetMultiFunctionalComponent create");
}

TargetMultiFunctionalComponent::~TargetMultiFunctionalComponent() {
  engine::log("TargetMultiFunctionalComponent destroy");
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgChooseTarget,
                                                     &TargetMultiFunctionalComponent::onChooseTarget);
}

bool TargetMultiFunctionalComponent::registerMessages() {
  engine::log("TargetMultiFunctionalComponent::registerMessages");
  registerOwnerMessage(kMsgExecFunction, &MultiFunctionalComponent::onExecFunction);
  registerOwnerMessage(kMsgChangeFunction, &MultiFunctionalComponent::onChangeFunction);
  registerOwnerMessage(kMsgRunSpecial, &TargetMultiFunctionalComponent::onRunSpecail);
  return true;
}

void TargetMultiFunctionalComponent::cleanupMessages() {
  // A choice may still be awaited at teardown; its registration is made outside `registerMessages`
  // and has to be dropped here, before the base removes the rest.
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgChooseTarget,
                                                     &TargetMultiFunctionalComponent::onChooseTarget);
  MultiFunctionalComponent::cleanupMessages();
}

void TargetMultiFunctionalComponent::onRunSpecail(CCMessage* message) {
  engine::Object* payload = message ? message->getData() : nullptr;
  // `target_` is set only while `onChooseTarget` runs, so each new use of an item that needs a
  // target asks again.
  if (needTarget_ && !target_) {
    auto* bus = CCMessageManager::defaultManager();
    bus->registerReceiver(this, kMsgChooseTarget, nullptr, &TargetMultiFunctionalComponent::onChooseTarget,
                          this);
    // Kept before choose mode is requested, as is the registration above, so even a choice made
    // during that dispatch finds both in place.
    keptPayload_ = payload;
    engine::Object* layer = getBoard() ? getBoard()->getWorldLayer() : nullptr;
    bus->dispatchMessageWithType(kMsgInChooseMode, this, layer);
    return;
  }
  runSpecail(payload);
}

void TargetMultiFunctionalComponent::onChooseTarget(CCMessage* message) {
  engine::Ref<TargetMultiFunctionalComponent> keep(this);
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgChooseTarget,
                                                     &TargetMultiFunctionalComponent::onChooseTarget);
  target_ = message ? message->getData() : nullptr;
  // Moving the payload out empties the member, so a later request starts without the old one,
  // while the local reference keeps it alive through the run.
  engine::Ref<engine::Object> payload = std::move(keptPayload_);
  runSpecail(payload.get());
  // Forgets the cell, or the next use would skip the question and hit the same place.
  target_.reset();
}

void TargetMultiFunctionalComponent::runSpecail(engine::Object* object) {
  auto* owner = dynamic_cast<GameEntity*>(getOwner());
  if (!owner) return;
  engine::Ref<TargetMultiFunctionalComponent> keep(this);
  if (owner->specialRunning) engine::log("onRunSpecail functional is exed");
  owner->specialRunning = true;
  // The item's own cell is the default, used when there is no target or the target is not a point.
  int column = owner->column;
  int row = owner->row;
  auto* target = dynamic_cast<CCPointValue*>(target_.get());
  if (target) {
    // The point holds grid coordinates, not pixels: (4, 2) means column 4, row 2. Fractions are
    // cut off.
    column = static_cast<int>(target->getValue().x);
    row = static_cast<int>(target->getValue().y);
  }
  engine::log("Tile::runSpecialFunction[%d]:%d,%d,%d", static_cast<int>(owner->id()), owner->functionalId,
              column, row);
  const unsigned relationId = getRelationId(object);
  // A use before the last one's effect has ended: its result is taken off now, or the functionals' new
  // result would replace it and its tiles would stay targeted for good.
  removePendingResult();
  // An effect id of 0 means no effect is requested; the functionals below run all the same.
  if (getEffectId() != 0) {
    auto* payload = engine::Dictionary::create();
    functional_data::setInt(payload, "type", getEffectId());
    payload->setObject(
        CCPointValue::create(engine::Point((column + 0.5f) * kCellSize, (row + 0.5f) * kCellSize)),
        "position");
    functional_data::setInt(payload, "relationId", static_cast<int>(relationId));
    requestEffect(owner, payload);
  }
  engine::Ref<engine::Dictionary> data = functional_data::cellData(column, row, relationId);
  // The functionals get the chosen object itself besides the cell worked out from it.
  if (needTarget_ && target_) data->setObject(target_.get(), "target");
  execFunctionals(data);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUseItemComplete, this, owner);
}

void TargetMultiFunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  engine::log("TargetMultiFunctionalComponent::onPlayGlobalEffectComplete");
  // Only the effect is finished here; unlike a skill's component, this one keeps its messages.
  completeEffect();
}

}  // namespace kz
