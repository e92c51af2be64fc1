/*
 * Runs a special fruit of the computer's board within the message that triggers it. The handler
 * onRunSpecail gives the fruit's cell and the relation id to the functional and has the result
 * removed at once. As the functional's delegate the component then gets attackUseResult, which
 * turns the number of holes into an attack.
 */
#include "Classes/Components/Functionals/AISingleFunctionalComponent.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

AISingleFunctionalComponent::AISingleFunctionalComponent() {
  setName("AISingleFunctionalComponent");
  engine::log("AISingleFunctionalComponent create");
}

AISingleFunctionalComponent::~AISingleFunctionalComponent() {
  engine::log("AISingleFunctionalComponent destroy");
}

bool AISingleFunctionalComponent::init() {
  engine::log("AISingleFunctionalComponent init");
  return Component::init();
}

bool AISingleFunctionalComponent::registerMessages() {
  engine::log("AISingleFunctionalComponent::registerMessages");
  registerOwnerMessage(kMsgRunSpecial, &AISingleFunctionalComponent::onRunSpecail);
  return true;
}

void AISingleFunctionalComponent::onRunSpecail(CCMessage* message) {
  // When startRun refuses, nothing is executed or removed.
  if (!startRun("AISingleFunctionalComponent")) return;
  engine::Ref<AISingleFunctionalComponent> keep(this);
  // The fruit usually leaves the board inside its own removal.
  engine::Ref<GameEntity> owner(ownerEntity());
  engine::log("AISingleFunctionalComponent::onRunSpecail[%d]:%d,%d,%d", static_cast<int>(owner->id()),
              owner->functionalId, owner->column, owner->row);
  const unsigned relationId = getRelationId(message ? message->getData() : nullptr);
  if (!functional_) return;
  // A local reference keeps the functional alive through both calls, even if the run makes the
  // component let go of it. Execution has to come first, because it fills the result set that
  // removeResult works through.
  engine::Ref<FunctionalBase> functional = functional_;
  functional->execWithData(functional_data::cellData(owner->column, owner->row, relationId));
  functional->removeResult();
}

void AISingleFunctionalComponent::attackUseResult(engine::Array*, engine::Array* holes) {
  BattleModle* state = board::battle();
  if (!state || !holes) return;
  // The strength comes from the number of holes alone, not from the removed pieces; a count below
  // 1 sends nothing.
  const int count = state->getSpecialAttackResult(static_cast<int>(holes->count()), false);
  if (count < 1) return;
  LocalBattleRequest::getInstance()->sendAIBattleAttack(getEntityId(), count, false);
}

}  // namespace kz
