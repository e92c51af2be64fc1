/*
 * Passes the eight neighbours of the acting cell to takeAt, from row - 1 up to row + 1.
 */
#include "Classes/Components/Functionals/FunctionalExplode.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 8;
}  // namespace

FunctionalExplode::FunctionalExplode() { engine::log("FunctionalExplode create"); }
FunctionalExplode::~FunctionalExplode() { engine::log("FunctionalExplode destroy"); }

void FunctionalExplode::getExecResult(engine::Dictionary* data, engine::Set* result) {
  const int column = functional_data::intFor(data, "column");
  const int row = functional_data::intFor(data, "row");
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      // Near an edge the loops also give cells off the board: acting at column 0 asks for column
      // -1, and takeAt receives it unfiltered.
      if (c != column || r != row) takeAt(c, r, result);
    }
  }
}

}  // namespace kz
