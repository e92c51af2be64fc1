#pragma once
// Cross (functional 4): takes the acting row, then the acting column.
// Ownership: like every functional, held by the component that drives it.

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalCross : public FunctionalBase {
 public:
  FunctionalCross();
  ~FunctionalCross() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
};

}  // namespace kz
