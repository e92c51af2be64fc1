#pragma once
// The older form of a skill's component: up to three skill functionals in fixed slots, filled from the
// skill's row on request (kMsgChangeSkillFunction), run by the owner (kMsgExecFunction), started when the
// skill's effect has played and ended early on kMsgRemoveSkillEffect. The live skills use
// SkillMultiFunctionalComponent.
//
// Ownership: filed on its owner, which owns it; it holds the functionals of its slots. Its registrations name
// the component as receiver and go with `cleanup`, so a component torn down is no longer held by the bus.

#include <array>

#include "Classes/Components/Functionals/FunctionalComponent.h"

namespace kz {

class FunctionalSkill;

class SkillFunctionalComponent : public FunctionalComponent {
 public:
  static constexpr int kSlots = 3;

  SkillFunctionalComponent();
  ~SkillFunctionalComponent() override;

  bool registerMessages() override;

  // Builds a skill functional (100 to 110) of the skill into the slot; any other id (logged) empties slot 0.
  void runfunctional(int skillId, int functionalId, int slot);
  void onChangeSkillFunction(CCMessage* message);
  void onExecFunction(CCMessage* message) override;
  void onPlayGlobalEffectComplete(CCMessage* message) override;
  void onRemoveSkillEffect(CCMessage* message);

  FunctionalSkill* getSlot(int slot) const { return slots_.at(static_cast<size_t>(slot)).get(); }

 private:
  std::array<engine::Ref<FunctionalSkill>, kSlots> slots_;
};

}  // namespace kz
