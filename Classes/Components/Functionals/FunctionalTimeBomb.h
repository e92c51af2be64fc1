#pragma once
// Time bomb (skill functional 106): blackens the 3 x 3 block around the cell for the skill's time.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalTimeBomb : public FunctionalSkill {
 public:
  FunctionalTimeBomb();
  ~FunctionalTimeBomb() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  using FunctionalBase::removeResult;
  void removeResult() override;
  void removeEffect() override;

 private:
  int column_ = 0;
  int row_ = 0;
};

}  // namespace kz
