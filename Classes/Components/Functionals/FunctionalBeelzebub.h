#pragma once
// Devil (skill functional 103): shifts the player's drop column for the skill's time.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalBeelzebub : public FunctionalSkill {
 public:
  FunctionalBeelzebub();
  ~FunctionalBeelzebub() override;
  using FunctionalBase::removeResult;
  void removeResult() override;
  void removeEffect() override;
};

}  // namespace kz
