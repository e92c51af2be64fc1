#pragma once
// Exhaustion (skill functional 110): slows the player's falling tiles for the skill's time.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalExhaustion : public FunctionalSkill {
 public:
  FunctionalExhaustion();
  ~FunctionalExhaustion() override;
  using FunctionalBase::removeResult;
  void removeResult() override;
  void removeEffect() override;
};

}  // namespace kz
