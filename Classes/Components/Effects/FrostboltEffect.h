#pragma once
// The ice-arrow skill: an ice arrow flies from above the opponent's pet to the target and shatters there;
// the skill's functional runs when the shards have gone.
//
// Ownership: as every missile, held by its own actions and completions.

#include "Classes/Components/Effects/MissileEffect.h"

namespace kz {

class FrostboltEffect : public MissileEffect {
 public:
  static FrostboltEffect* create();
  FrostboltEffect();
};

}  // namespace kz
