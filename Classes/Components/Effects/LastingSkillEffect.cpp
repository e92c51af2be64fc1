/*
 * Sums the tick times and calls finish from the first tick that reaches the skill's time, so 0.5 s
 * ends at about 0.6 s.
 */
#include "Classes/Components/Effects/LastingSkillEffect.h"

namespace kz {

void LastingSkillEffect::startClock() {
  lasts_ = continueTime();
  elapsed_ = 0;
  schedule(&LastingSkillEffect::update, kTick);
}

void LastingSkillEffect::stopClock() { unschedule(&LastingSkillEffect::update); }

void LastingSkillEffect::update(float dt) {
  elapsed_ += dt;
  if (elapsed_ < lasts_) return;
  // Unscheduling can drop the last hold on the effect, which finish still needs.
  engine::Ref<LastingSkillEffect> self(this);
  stopClock();
  finish();
}

}  // namespace kz
