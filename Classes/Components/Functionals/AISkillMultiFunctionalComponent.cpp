/*
 * Handles a skill on the computer's board in two ways. A tile's skill is announced to the local
 * relay and the bus by triggerSkill, while onExecFunction and runSpecail execute the skill's
 * functionals and remove their results in the same call. Wrapping and unwrapping are passed on to
 * the relay. Barriers and the extra bus row need their own removal here, on top of what the base
 * class cleans up.
 */
#include "Classes/Components/Functionals/AISkillMultiFunctionalComponent.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Functionals/FunctionalBarriers.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

AISkillMultiFunctionalComponent::AISkillMultiFunctionalComponent() {
  engine::log("AISkillMultiFunctionalComponent create");
}

AISkillMultiFunctionalComponent::~AISkillMultiFunctionalComponent() {
  engine::log("AISkillMultiFunctionalComponent destroy");
  // Covers a component that is destroyed without cleanup having run.
  tearDownBarriers();
}

void AISkillMultiFunctionalComponent::cleanup() {
  // Barriers are taken down first because tearDownBarriers finds them through functionals_, which
  // the base cleanup may release.
  tearDownBarriers();
  SkillMultiFunctionalComponent::cleanup();
}

// The computer's barrier counts attacks through a bus row of its own, which holds it, and no timer ends it.
void AISkillMultiFunctionalComponent::tearDownBarriers() {
  if (!functionals_) return;
  // The loop runs over a snapshot, so a teardown that changes the list does not disturb it.
  // Functionals of other kinds fail the cast and are passed over.
  for (const auto& functional : functionals_->snapshot()) {
    if (auto* barrier = dynamic_cast<FunctionalBarriers*>(functional.get())) barrier->teardown();
  }
}

bool AISkillMultiFunctionalComponent::registerMessages() {
  engine::log("AISkillMultiFunctionalComponent::registerMessages");
  auto* bus = CCMessageManager::defaultManager();
  registerOwnerMessage(kMsgExecFunction, &AISkillMultiFunctionalComponent::onExecFunction);
  // The handler gets a second row directly on the bus, beside the one for the owner's messages, so
  // cleanupMessages has to remove both.
  bus->registerReceiver(this, kMsgExecFunction, nullptr, &AISkillMultiFunctionalComponent::onExecFunction,
                        this);
  registerOwnerMessage(kMsgChangeFunction, &MultiFunctionalComponent::onChangeFunction);
  registerOwnerMessage(kMsgRunSpecial, &MultiFunctionalComponent::onRunSpecail);
  registerOwnerMessage(kMsgTriggerSkill, &SkillMultiFunctionalComponent::onTriggerSkill);
  return true;
}

void AISkillMultiFunctionalComponent::cleanupMessages() {
  removeOwnerMessage(kMsgExecFunction, &AISkillMultiFunctionalComponent::onExecFunction);
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgExecFunction,
                                                     &AISkillMultiFunctionalComponent::onExecFunction);
  SkillMultiFunctionalComponent::cleanupMessages();
}

void AISkillMultiFunctionalComponent::onExecFunction(CCMessage* message) {
  engine::Ref<AISkillMultiFunctionalComponent> keep(this);
  // A null message, or data that is not a dictionary, makes the functionals run with null data.
  execFunctionals(message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr);
  removeFunctionals();
  // Sent after the removal, so receivers find the results already dealt with.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUseItemComplete, this, getOwner());
}

void AISkillMultiFunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  engine::log("AISkillMultiFunctionalComponent::onPlayGlobalEffectComplete");
  engine::Ref<AISkillMultiFunctionalComponent> keep(this);
  completeEffect();
  // The rows come off only after completeEffect has run; the reference above keeps the component
  // alive until then.
  cleanupMessages();
}

void AISkillMultiFunctionalComponent::runSpecail(engine::Object* object) {
  auto* data = dynamic_cast<engine::Dictionary*>(object);
  engine::Ref<AISkillMultiFunctionalComponent> keep(this);
  // The cell comes from the caller's data and not from the owner, and this component's own id
  // serves as the relation id.
  execFunctionals(functional_data::cellData(functional_data::intFor(data, "column"),
                                            functional_data::intFor(data, "row"), id()));
  removeFunctionals();
}

void AISkillMultiFunctionalComponent::triggerSkill() {
  auto* tile = dynamic_cast<GameEntity*>(getOwner());
  if (!tile) return;
  engine::Ref<AISkillMultiFunctionalComponent> keep(this);
  // The tile's entityId doubles as the skill id: the relay, the bus message and the skill map all
  // get this one number.
  const int skillId = static_cast<int>(tile->entityId);
  LocalBattleRequest::getInstance()->sendAISkillAttack(skillId, tile->column, tile->row);
  // Without a board the message still goes out, with a null layer.
  engine::Object* layer = getBoard() ? getBoard()->getWorldLayer() : nullptr;
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUseSkill, this, layer,
                                                              engine::Integer::create(skillId));
  // The map entry is removed last, after the relay and the bus have been told of the skill.
  if (SkillModle* skills = board::skills(false)) skills->removeSkillCreateMap(skillId);
}

// Packing sends the wrap's id along with the entities; unpacking, below, sends the entities alone.
void AISkillMultiFunctionalComponent::notifyRemoveResult(int wrapId, engine::Array* innerData) {
  LocalBattleRequest::getInstance()->sendPackEntities(wrapId, innerData);
}

void AISkillMultiFunctionalComponent::notifyRemvoeEffect(engine::Array* innerData) {
  LocalBattleRequest::getInstance()->sendUnPackEntities(innerData);
}

}  // namespace kz
