#pragma once
// A record of the holes one execution of a functional leaves: cells (CCPointValue column, row) in the order
// they were added. Offered for callers that want to keep an execution's holes; the functionals themselves
// hand their holes straight to the board.
//
// Ownership: reference counted; it owns its hole list.

#include "Engine/Core/Array.h"
#include "Engine/Core/Object.h"

namespace kz {

class ExecResult : public engine::Object {
 public:
  ExecResult();
  ~ExecResult() override;

  // Appends the cell to the hole list.
  void addHole(int column, int row);
  engine::Array* getHoles() const { return holes_.get(); }

 private:
  engine::Ref<engine::Array> holes_;
};

}  // namespace kz
