#pragma once
// Pyroblast (skill functional 101): wraps a number of fruits drawn at random for the skill's time.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalPyroblast : public FunctionalSkill {
 public:
  FunctionalPyroblast();
  ~FunctionalPyroblast() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
};

}  // namespace kz
