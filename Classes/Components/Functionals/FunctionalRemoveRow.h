#pragma once
// Remove-row (functional 23): takes a whole row (always the bottom one); no hits, no chain, no attack.
// Ownership: like every functional, held by the component that drives it.

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalRemoveRow : public FunctionalBase {
 public:
  FunctionalRemoveRow();
  ~FunctionalRemoveRow() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
  void execWithData(engine::Dictionary* data) override;
  void afterRemoveResult(engine::Array* removed, engine::Array* holes) override;

 private:
  int row_ = 0;
};

}  // namespace kz
