/*
 * Ignores the data it is given: the row comes from row_, which stays 0 in this class. execWithData
 * fills the result, and no follow-up comes after the removal.
 */
#include "Classes/Components/Functionals/FunctionalRemoveRow.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 8;
}  // namespace

FunctionalRemoveRow::FunctionalRemoveRow() { engine::log("FunctionalRemoveRow create"); }
FunctionalRemoveRow::~FunctionalRemoveRow() { engine::log("FunctionalRemoveRow destroy"); }

void FunctionalRemoveRow::getExecResult(engine::Dictionary*, engine::Set* result) {
  if (row_ < 0 || row_ >= kRows) return;
  for (int c = 0; c < kColumns; ++c) takeAt(c, row_, result, false);
}

void FunctionalRemoveRow::execWithData(engine::Dictionary* data) {
  // Starts from a fresh result, so tiles of an earlier run are not carried over.
  renewResult();
  getExecResult(data, result_);
}

void FunctionalRemoveRow::afterRemoveResult(engine::Array*, engine::Array*) {}

}  // namespace kz
