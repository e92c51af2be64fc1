#pragma once
// The common clock of the skill effects that stand for the skill's whole time (exhaustion, magnet, devil):
// a 0.2 s update adds up the time, and once the skill's time has passed the member's `finish` runs, once.
//
// Ownership: held by its update's schedule, its registration for the game's end and its animations.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class LastingSkillEffect : public GlobalEffectBase {
 public:
  static constexpr float kTick = 0.2f;

  void update(float dt) override;
  float getElapsed() const { return elapsed_; }

 protected:
  // Keeps the skill's time and starts the clock.
  void startClock();
  void stopClock();
  // The skill's time is over.
  virtual void finish() = 0;

 private:
  float elapsed_ = 0;
  float lasts_ = 0;
};

}  // namespace kz
