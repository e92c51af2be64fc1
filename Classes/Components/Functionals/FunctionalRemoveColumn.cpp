#include "Classes/Components/Functionals/FunctionalRemoveColumn.h"

#include <cmath>

#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 8;
}  // namespace

FunctionalRemoveColumn::FunctionalRemoveColumn() { engine::log("FunctionalRemoveColumn create"); }
FunctionalRemoveColumn::~FunctionalRemoveColumn() { engine::log("FunctionalRemoveColumn destroy"); }

void FunctionalRemoveColumn::getExecResult(engine::Dictionary* data, engine::Set* result) {
  // An item without a chosen cell (no "NeedTarget", or a computer item given no target) takes nothing.
  auto* target = data ? dynamic_cast<CCPointValue*>(data->objectForKey("target")) : nullptr;
  if (!target) return;
  const int column = static_cast<int>(std::trunc(target->getValue().x));
  if (column < 0 || column >= kColumns) return;
  for (int r = 0; r < kRows; ++r) takeAt(column, r, result, false);
}

void FunctionalRemoveColumn::execWithData(engine::Dictionary* data) {
  renewResult();
  getExecResult(data, result_);
}

}  // namespace kz
