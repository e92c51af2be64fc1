/*
 * Runs an item's functionals on the computer's board from start to finish in one call. The work is
 * done in runSpecail, which onChooseTarget also calls once a target is known: it builds one
 * dictionary for the functionals, executes them, removes their results and then reports the item
 * as used.
 */
#include "Classes/Components/Functionals/AIItemMultiFunctionalComponent.h"

#include <variant>

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

AIItemMultiFunctionalComponent::AIItemMultiFunctionalComponent() {
  engine::log("AIItemMultiFunctionalComponent create");
}

AIItemMultiFunctionalComponent::~AIItemMultiFunctionalComponent() {
  engine::log("AIItemMultiFunctionalComponent destroy");
}

bool AIItemMultiFunctionalComponent::registerMessages() {
  engine::log("AIItemMultiFunctionalComponent::registerMessages");
  registerOwnerMessage(kMsgExecFunction, &MultiFunctionalComponent::onExecFunction);
  registerOwnerMessage(kMsgChangeFunction, &MultiFunctionalComponent::onChangeFunction);
  registerOwnerMessage(kMsgRunSpecial, &MultiFunctionalComponent::onRunSpecail);
  return true;
}

void AIItemMultiFunctionalComponent::runSpecail(engine::Object* object) {
  auto* owner = dynamic_cast<GameEntity*>(getOwner());
  if (!owner) return;
  // Component and item are both held for the whole call, since taking the item off the board may
  // drop the last other reference to them.
  engine::Ref<AIItemMultiFunctionalComponent> keep(this);
  engine::Ref<GameEntity> item(owner);
  if (owner->specialRunning) engine::log("onRunSpecail functional is exed");
  owner->specialRunning = true;
  engine::log("Tile::runSpecialFunction[%d]:%d,%d,%d", static_cast<int>(owner->id()), owner->functionalId,
              owner->column, owner->row);
  const unsigned relationId = getRelationId(object);
  auto* data = engine::Dictionary::create();
  if (auto* given = dynamic_cast<engine::Dictionary*>(object)) {
    // String-keyed entries are copied into a new dictionary, which leaves the caller's own
    // unchanged; entries with other keys are dropped. The cell and relation id are written after
    // the copy, so they win over entries of the same name.
    for (const engine::Dictionary::Entry& entry : given->entries()) {
      if (const auto* key = std::get_if<std::string>(&entry.key)) data->setObject(entry.value, *key);
    }
  }
  functional_data::setInt(data, "column", owner->column);
  functional_data::setInt(data, "row", owner->row);
  functional_data::setInt(data, "relationId", static_cast<int>(relationId));
  if (needTarget_ && target_) data->setObject(target_.get(), "target");
  execFunctionals(data);
  removeFunctionals();
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUseItemComplete, this, owner);
}

void AIItemMultiFunctionalComponent::onChooseTarget(CCMessage* message) {
  engine::Ref<AIItemMultiFunctionalComponent> keep(this);
  // The target must be in place before runSpecail reads it, and is let go afterwards so that a
  // later run does not pick it up.
  target_ = message ? message->getData() : nullptr;
  engine::Ref<engine::Object> payload = std::move(keptPayload_);
  runSpecail(payload.get());
  target_.reset();
}

void AIItemMultiFunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  engine::log("AIItemMultiFunctionalComponent::onPlayGlobalEffectComplete");
  completeEffect();
}

}  // namespace kz
