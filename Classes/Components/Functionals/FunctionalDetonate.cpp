/*
 * Scans the whole board, row by row from row 0, and passes each fruit that has a functional to
 * takeAt. execWithData runs the base execution and then the removal.
 */
#include "Classes/Components/Functionals/FunctionalDetonate.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 8;
}  // namespace

FunctionalDetonate::FunctionalDetonate() { engine::log("FunctionalDetonate create"); }
FunctionalDetonate::~FunctionalDetonate() { engine::log("FunctionalDetonate destroy"); }

void FunctionalDetonate::getExecResult(engine::Dictionary*, engine::Set* result) {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      GameEntity* entity = tileAt(c, r);
      if (entity && entity->category == kCategoryFruit && entity->functionalId > 0)
        takeAt(c, r, result, false);
    }
  }
}

void FunctionalDetonate::execWithData(engine::Dictionary* data) {
  FunctionalBase::execWithData(data);
  // The removal follows in the same call, without waiting for an effect-complete message.
  removeResult();
}

}  // namespace kz
