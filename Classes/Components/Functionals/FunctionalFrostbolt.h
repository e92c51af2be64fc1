#pragma once
// Frostbolt (skill functional 100): wraps the fruits and wraps of the 3 x 3 block around the cell, centre
// included, for the skill's time.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalFrostbolt : public FunctionalSkill {
 public:
  FunctionalFrostbolt();
  ~FunctionalFrostbolt() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
};

}  // namespace kz
