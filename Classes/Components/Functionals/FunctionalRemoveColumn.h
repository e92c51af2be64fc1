#pragma once
// Remove-column (functional 24): takes the column of the chosen target cell; no hits, no chain. Without a
// target it takes nothing.
// Ownership: like every functional, held by the component that drives it.

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalRemoveColumn : public FunctionalBase {
 public:
  FunctionalRemoveColumn();
  ~FunctionalRemoveColumn() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  void execWithData(engine::Dictionary* data) override;
};

}  // namespace kz
