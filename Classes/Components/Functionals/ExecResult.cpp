/*
 * Collects board cells as float points in a list created with the object; addHole itself makes no
 * check for duplicates.
 */
#include "Classes/Components/Functionals/ExecResult.h"

#include "Classes/Utils/CCValue.h"

namespace kz {

ExecResult::ExecResult() : holes_(engine::Array::create()) {}

ExecResult::~ExecResult() = default;

void ExecResult::addHole(int column, int row) {
  holes_->addObject(CCPointValue::create(engine::Point(static_cast<float>(column), static_cast<float>(row))));
}

}  // namespace kz
