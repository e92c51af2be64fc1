#pragma once
// Detonate (functional 10): every special fruit on the board runs its own functional and leaves the board
// within the one call.
// Ownership: like every functional, held by the component that drives it.

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalDetonate : public FunctionalBase {
 public:
  FunctionalDetonate();
  ~FunctionalDetonate() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  void execWithData(engine::Dictionary* data) override;
};

}  // namespace kz
