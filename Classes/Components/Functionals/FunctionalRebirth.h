#pragma once
// Rebirth (skill functional 105): clears the bottom row, playing each tile's end as it is taken; no attack.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalRebirth : public FunctionalSkill {
 public:
  FunctionalRebirth();
  ~FunctionalRebirth() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  using FunctionalBase::removeResult;
  void removeResult() override;
  void afterRemoveResult(engine::Array* removed, engine::Array* holes) override;
  void removeEffect() override;
};

}  // namespace kz
