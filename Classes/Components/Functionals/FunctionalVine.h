#pragma once
// Vine (skill functional 108): wraps the top rows; at the end some wraps stay as ordinary wraps.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalVine : public FunctionalSkill {
 public:
  FunctionalVine();
  ~FunctionalVine() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  void removeEffect() override;
};

}  // namespace kz
