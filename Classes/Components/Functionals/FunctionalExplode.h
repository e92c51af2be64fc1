#pragma once
// Explode (functional 1): takes the 3 x 3 block around the acting cell.
// Ownership: like every functional, held by the component that drives it.

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalExplode : public FunctionalBase {
 public:
  FunctionalExplode();
  ~FunctionalExplode() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
};

}  // namespace kz
