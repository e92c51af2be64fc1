/*
 * Keeps up to three skill functionals in fixed slots and drives them through one use of a skill. A
 * change message reads the skill's row and builds a functional for each slot that the row names;
 * an exec message then runs the filled slots in order. When the effect has played, each functional
 * takes its result off and the component drops its registrations for further use, keeping the one
 * for kMsgRemoveSkillEffect, which ends the effects early. The slots are the state shared by these
 * steps, so they must be filled before an exec has anything to run.
 */
#include "Classes/Components/Functionals/SkillFunctionalComponent.h"

#include <string>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/Functionals/FunctionalSkill.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
// The ids `runfunctional` lets `buildOwn` make. Its result is cast statically to FunctionalSkill,
// so each id listed here must build a class derived from it.
constexpr int kSkillFunctionals[] = {kFunctionalFrostbolt, kFunctionalPyroblast,      kFunctionalLgnition,
                                     kFunctionalBeelzebub, kFunctionalAttackDecrease, kFunctionalRebirth,
                                     kFunctionalTimeBomb,  kFunctionalBarriers,       kFunctionalVine,
                                     kFunctionalMagnet,    kFunctionalExhaustion};
// The row numbers its parameters straight through the slots: Param1 to Param3 belong to slot 0,
// Param7 to Param9 to slot 2.
constexpr int kParamsPerFunctional = 3;
}  // namespace

SkillFunctionalComponent::SkillFunctionalComponent() { engine::log("SkillFunctionalComponent create"); }

SkillFunctionalComponent::~SkillFunctionalComponent() { engine::log("SkillFunctionalComponent destory"); }

bool SkillFunctionalComponent::registerMessages() {
  engine::log("SkillFunctionalComponent::registerMessages");
  FunctionalComponent::registerMessages();
  auto* bus = CCMessageManager::defaultManager();
  bus->registerReceiver(this, kMsgChangeSkillFunction, getOwner(),
                        &SkillFunctionalComponent::onChangeSkillFunction, this);
  bus->registerReceiver(this, kMsgRemoveSkillEffect, nullptr, &SkillFunctionalComponent::onRemoveSkillEffect,
                        this);
  return true;
}

void SkillFunctionalComponent::runfunctional(int skillId, int functionalId, int slot) {
  auto* made = static_cast<FunctionalSkill*>(
      buildOwn(functionalId, kSkillFunctionals, "FunctionalComponent::onChangeFunction unknow function %d"));
  if (!made) {
    slots_[0].reset();
    return;
  }
  made->setSkillId(skillId);
  // A slot outside 0 to 2 throws here. The slot's reference replaces the functional it held
  // before.
  slots_.at(static_cast<size_t>(slot)) = made;
}

void SkillFunctionalComponent::onChangeSkillFunction(CCMessage* message) {
  const int skillId = functional_data::intFor(
      message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr, "skillId");
  SkillModle* skills = board::skills(true);
  DictionaryData* row = skills ? skills->getSkillData(skillId) : nullptr;
  // An unknown skill leaves the slots as they were.
  if (!row) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    // A column of 0 names no functional: the slot is left as it is.
    const int functionalId = row->getInt("Functional" + std::to_string(slot + 1));
    if (functionalId == 0) continue;
    runfunctional(skillId, functionalId, slot);
    FunctionalSkill* functional = slots_[static_cast<size_t>(slot)].get();
    if (!functional) continue;
    // Columns count from 1: slot 1 gives 1 * 3 + 1 = 4, so it reads Param4, Param5 and Param6.
    const int first = slot * kParamsPerFunctional + 1;
    auto param = [&](int n) { return static_cast<float>(row->getInt("Param" + std::to_string(first + n))); };
    functional->setParams(param(0), param(1), param(2));
  }
}

void SkillFunctionalComponent::onExecFunction(CCMessage* message) {
  // A functional may cause the component to be let go while it runs; this reference keeps `slots_`
  // alive until the loop ends.
  engine::Ref<SkillFunctionalComponent> keep(this);
  for (const auto& functional : slots_) {
    if (functional) functional->exec(message);
  }
}

void SkillFunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  engine::log("SkillFunctionalComponent::onPlayGlobalEffectComplete");
  engine::Ref<SkillFunctionalComponent> keep(this);
  for (const auto& functional : slots_) {
    if (functional) functional->removeResult();
  }
  auto* bus = CCMessageManager::defaultManager();
  // The use is over, so exec, change and completion messages are no longer taken.
  // kMsgRemoveSkillEffect stays registered, as the lasting effects can still be ended early.
  bus->removeReceiver(this, kMsgExecFunction, &FunctionalComponent::onExecFunction);
  bus->removeReceiver(this, kMsgChangeFunction, &FunctionalComponent::onChangeFunction);
  bus->removeReceiver(this, kMsgPlayGlobalEffectComplete, &FunctionalComponent::onPlayGlobalEffectComplete);
  bus->removeReceiver(this, kMsgChangeSkillFunction, &SkillFunctionalComponent::onChangeSkillFunction);
}

void SkillFunctionalComponent::onRemoveSkillEffect(CCMessage*) {
  engine::Ref<SkillFunctionalComponent> keep(this);
  // Works once: the registration goes before the functionals are touched, so a message sent while
  // they clean up does not start this again.
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgRemoveSkillEffect,
                                                     &SkillFunctionalComponent::onRemoveSkillEffect);
  for (const auto& functional : slots_) {
    if (!functional) continue;
    // The timer stops before the effect is removed, so no later tick can work on an effect that is
    // gone.
    functional->stopContinueSchedule();
    functional->removeEffect();
  }
}

}  // namespace kz
