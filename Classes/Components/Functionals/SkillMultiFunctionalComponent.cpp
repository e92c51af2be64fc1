/*
 * Serves a skill from the touch on its tile to the end of its lasting effects. A trigger message
 * announces the skill, sends it to the opponent through the board's battle link and posts
 * kMsgUseSkill. A run message only asks for the board-wide effect and passes the component along
 * in the payload; the functionals run when kMsgExecFunction arrives. The effect's completion
 * finishes that stage and drops the component's own registrations, after which lasting effects are
 * ended by a direct call to `cleanupSkillContinue`. Wrapping and unwrapping reported by the
 * functionals goes out over the same battle link.
 */
#include "Classes/Components/Functionals/SkillMultiFunctionalComponent.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Functionals/FunctionalBarriers.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
// The target id of a skill aimed at the opponent; `triggerSkill` posts kMsgSelfSkillUse for skills
// with another id.
constexpr int kTargetOpponent = 1;
constexpr unsigned kEffectCompleteTypes[] = {kMsgPlayGlobalEffectComplete, kMsgPlaySpecialEffectComplete};
}  // namespace

SkillMultiFunctionalComponent::SkillMultiFunctionalComponent() {
  engine::log("SkillMultiFunctionalComponent create");
}

SkillMultiFunctionalComponent::~SkillMultiFunctionalComponent() {
  engine::log("SkillMultiFunctionalComponent destroy");
}

bool SkillMultiFunctionalComponent::registerMessages() {
  engine::log("SkillMultiFunctionalComponent::registerMessages");
  auto* bus = CCMessageManager::defaultManager();
  registerOwnerMessage(kMsgExecFunction, &SkillMultiFunctionalComponent::onExecFunction);
  // A second registration of the same handler, this one naming no sender. `removeOwnRows` takes
  // the two off separately.
  bus->registerReceiver(this, kMsgExecFunction, nullptr, &SkillMultiFunctionalComponent::onExecFunction,
                        this);
  registerOwnerMessage(kMsgChangeFunction, &MultiFunctionalComponent::onChangeFunction);
  registerOwnerMessage(kMsgRunSpecial, &MultiFunctionalComponent::onRunSpecail);
  registerOwnerMessage(kMsgTriggerSkill, &SkillMultiFunctionalComponent::onTriggerSkill);
  bus->registerReceiver(this, kMsgCleanupSkillContinue, nullptr,
                        &SkillMultiFunctionalComponent::onCleanupSkillContinue, this);
  return true;
}

// Undoes `registerMessages` and the completion registrations, handler by handler. A message added
// to `registerMessages` must be added here as well, since nothing is removed by receiver alone.
void SkillMultiFunctionalComponent::removeOwnRows() {
  removeOwnerMessage(kMsgExecFunction, &SkillMultiFunctionalComponent::onExecFunction);
  removeOwnerMessage(kMsgChangeFunction, &MultiFunctionalComponent::onChangeFunction);
  removeOwnerMessage(kMsgRunSpecial, &MultiFunctionalComponent::onRunSpecail);
  removeOwnerMessage(kMsgTriggerSkill, &SkillMultiFunctionalComponent::onTriggerSkill);
  cleanupEffectCompleteMessages();
  auto* bus = CCMessageManager::defaultManager();
  bus->removeReceiver(this, kMsgExecFunction, &SkillMultiFunctionalComponent::onExecFunction);
  bus->removeReceiver(this, kMsgCleanupSkillContinue, &SkillMultiFunctionalComponent::onCleanupSkillContinue);
  for (unsigned type : kEffectCompleteTypes) {
    bus->removeReceiver(this, type, &MultiFunctionalComponent::onPlayGlobalEffectComplete);
  }
}

void SkillMultiFunctionalComponent::cleanupMessages() { removeOwnRows(); }

void SkillMultiFunctionalComponent::onExecFunction(CCMessage* message) {
  engine::Ref<SkillMultiFunctionalComponent> keep(this);
  // A missing message or a payload that is not a dictionary reaches the functionals as null.
  execFunctionals(message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUseItemComplete, this, getOwner());
}

void SkillMultiFunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  engine::log("SkillMultiFunctionalComponent::onPlayGlobalEffectComplete");
  // Finishing the effect and dropping the registrations can each release the last outside holder,
  // so the component holds itself until both are done.
  engine::Ref<SkillMultiFunctionalComponent> keep(this);
  completeEffect();
  cleanupMessages();
}

// Requests the effect without running the functionals. The owner of a skill in use need not be a
// GameEntity; then there is no running mark to set and the log shows zeros. An owner already
// marked is logged, but the run goes on.
void SkillMultiFunctionalComponent::runSpecail(engine::Object* object) {
  auto* data = dynamic_cast<engine::Dictionary*>(object);
  auto* owner = dynamic_cast<GameEntity*>(getOwner());
  if (owner) {
    if (owner->specialRunning) engine::log("onRunSpecail functional is exed");
    owner->specialRunning = true;
  }
  const int column = functional_data::intFor(data, "column");
  const int row = functional_data::intFor(data, "row");
  engine::log("Tile::runSpecialFunction[%d]:%d,%d,%d", owner ? static_cast<int>(owner->id()) : 0,
              owner ? owner->functionalId : 0, column, row);
  // The component's own id goes in as the relation id, where an item passes the one it gets from
  // `getRelationId`.
  auto* payload = functional_data::cellData(column, row, id());
  functional_data::setInt(payload, "type", getEffectId());
  // The centre of the cell: with cells of 75, column 2 and row 3 give x = 2.5 * 75 = 187.5 and y =
  // 3.5 * 75 = 262.5.
  payload->setObject(
      CCPointValue::create(engine::Point((column + 0.5f) * kCellSize, (row + 0.5f) * kCellSize)), "position");
  functional_data::setInt(payload, "skillId", functional_data::intFor(data, "skillId"));
  // The boxed bool as it came: the functionals read "self" as one.
  if (data) payload->setObject(data->objectForKey("self"), "self");
  payload->setObject(this, "functionalComponent");
  auto* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus->getBusObject(), payload);
}

void SkillMultiFunctionalComponent::onTriggerSkill(CCMessage*) { triggerSkill(); }

// Uses the skill whose id is the tile's `entityId`. Without a skill model the self-use notice and
// the create map are skipped, but the attack is still sent and kMsgUseSkill still posted.
void SkillMultiFunctionalComponent::triggerSkill() {
  auto* tile = dynamic_cast<GameEntity*>(getOwner());
  if (!tile) return;
  // The messages below may lead to the tile, and this component with it, being released; the
  // reference keeps the component valid as the sender until the end.
  engine::Ref<SkillMultiFunctionalComponent> keep(this);
  const int skillId = static_cast<int>(tile->entityId);
  SkillModle* skills = board::skills(true);
  auto* bus = CCMessageManager::defaultManager();
  if (skills && skills->getTargetId(skillId) != kTargetOpponent) {
    auto* payload = engine::Dictionary::create();
    functional_data::setInt(payload, "skillId", skillId);
    bus->dispatchMessageWithType(kMsgSelfSkillUse, nullptr, nullptr, payload);
  }
  // The tile's cell is read before kMsgUseSkill goes out; after that message the code no longer
  // touches the tile.
  GameWorldContentComponent::battleLinkOf(getBoard()).sendSkillAttack(skillId, tile->column, tile->row);
  bus->dispatchMessageWithType(kMsgUseSkill, this, nullptr, engine::Integer::create(skillId));
  if (skills) skills->removeSkillCreateMap(skillId);
}

void SkillMultiFunctionalComponent::notifyRemoveResult(int wrapId, engine::Array* innerData) {
  GameWorldContentComponent::battleLinkOf(getBoard()).sendPackEntities(wrapId, innerData);
}

void SkillMultiFunctionalComponent::notifyRemvoeEffect(engine::Array* innerData) {
  GameWorldContentComponent::battleLinkOf(getBoard()).sendUnPackEntities(innerData);
}

void SkillMultiFunctionalComponent::cleanupSkillContinue() {
  engine::Ref<SkillMultiFunctionalComponent> keep(this);
  // Holds the array itself, so it survives even if `functionals_` is replaced during the cleanup.
  engine::Ref<engine::Array> functionals = functionals_;
  // Runs from the last to the first, so a functional that leaves the array during its own cleanup
  // does not shift those still to be visited. With a count of 0 the body is never entered.
  for (size_t i = functionals->count(); i-- > 0;) {
    auto* functional = dynamic_cast<FunctionalSkill*>(functionals->objectAtIndex(i));
    if (!functional) continue;
    functional->stopContinueSchedule();
    // Cleared before the effect is removed, so the removal is not reported back here and sent on
    // to the opponent as an unwrap.
    functional->setSkillDelegate(nullptr);
    if (auto* barrier = dynamic_cast<FunctionalBarriers*>(functional)) {
      barrier->teardown();
    } else {
      functional->removeEffect();
    }
  }
}

void SkillMultiFunctionalComponent::onCleanupSkillContinue(CCMessage*) {
  engine::Ref<SkillMultiFunctionalComponent> keep(this);
  // Taken off first so that the cleanup runs once for this registration, even if the message is
  // posted again meanwhile.
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgCleanupSkillContinue,
                                                     &SkillMultiFunctionalComponent::onCleanupSkillContinue);
  cleanupSkillContinue();
}

}  // namespace kz
