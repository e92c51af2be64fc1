#pragma once
// Attack decrease (skill functional 104): weakens the attacks for the skill's time.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalAttackDecrease : public FunctionalSkill {
 public:
  FunctionalAttackDecrease();
  ~FunctionalAttackDecrease() override;
  using FunctionalBase::removeResult;
  void removeResult() override;
  void removeEffect() override;
};

}  // namespace kz
