#pragma once
// One row (or column) of a table view. The table places it, remembers its index and hands it back for reuse
// when it scrolls out of sight. Subclasses hold the row's content.

#include <climits>

#include "Engine/Scene/Node.h"

namespace engine {

class TableViewCell : public Node {
 public:
  static constexpr unsigned kInvalidIndex = UINT_MAX;

  static TableViewCell* create();
  unsigned getIdx() const { return idx_; }
  void setIdx(unsigned idx) { idx_ = idx; }
  // Forgets the index; called when the cell is recycled.
  virtual void reset() { idx_ = kInvalidIndex; }

 private:
  unsigned idx_ = kInvalidIndex;
};

}  // namespace engine
