#pragma once
// The fireball skill: a fireball falls from above the opponent's pet onto the target and bursts into flame;
// the skill's functional runs when the flames die down.
//
// Ownership: as every missile, held by its own actions and completions.

#include "Classes/Components/Effects/MissileEffect.h"

namespace kz {

class PyroblastEffect : public MissileEffect {
 public:
  static PyroblastEffect* create();
  PyroblastEffect();
};

}  // namespace kz
