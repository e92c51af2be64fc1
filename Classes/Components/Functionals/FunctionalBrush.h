#pragma once
// A functional that takes and removes nothing.
// Ownership: like every functional, held by the component that drives it.

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalBrush : public FunctionalBase {
 public:
  FunctionalBrush();
  ~FunctionalBrush() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  using FunctionalBase::removeResult;
  void removeResult() override;
};

}  // namespace kz
