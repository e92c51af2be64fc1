#pragma once
// Ignition (skill functional 102): turns the battle state's ignition on for the skill's time.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalLgnition : public FunctionalSkill {
 public:
  FunctionalLgnition();
  ~FunctionalLgnition() override;
  using FunctionalBase::removeResult;
  void removeResult() override;
};

}  // namespace kz
