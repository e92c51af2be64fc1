#pragma once
// The column sweep shown by column items and skills before they clear a line: from the requested point one
// beam runs up to the top of the board, the other down to the bottom row; the upward one ends the sweep.
//
// Ownership: as every board-wide effect, held by its running actions.

#include "Classes/Components/Effects/LineSweepEffect.h"

namespace kz {

class ColumnEffect : public LineSweepEffect {
 public:
  static ColumnEffect* create();
  void start(const engine::Point& position, CCMessage* message) override;
  void AfterAnimation() override;
  const engine::Point& getColumnPosition() const { return column_; }

 private:
  engine::Point column_;
};

}  // namespace kz
