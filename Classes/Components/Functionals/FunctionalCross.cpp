/*
 * Passes the acting cell's row and then its column to takeAt, over a board of 7 columns and 8
 * rows.
 */
#include "Classes/Components/Functionals/FunctionalCross.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 8;
}  // namespace

FunctionalCross::FunctionalCross() { engine::log("FunctionalCross create"); }
FunctionalCross::~FunctionalCross() { engine::log("FunctionalCross destroy"); }

void FunctionalCross::getExecResult(engine::Dictionary* data, engine::Set* result) {
  const int column = functional_data::intFor(data, "column");
  const int row = functional_data::intFor(data, "row");
  for (int c = 0; c < kColumns; ++c) {
    // The acting cell is skipped in both loops, so from column 2, row 5 there are 6 + 7 = 13
    // calls.
    if (c != column) takeAt(c, row, result);
  }
  for (int r = 0; r < kRows; ++r) {
    if (r != row) takeAt(column, r, result);
  }
}

}  // namespace kz
