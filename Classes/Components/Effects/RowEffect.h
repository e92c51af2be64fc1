#pragma once
// The row sweep shown by row items and skills before they clear a line: two mirrored beams from the middle
// of the bottom row to its two ends. It always runs along the bottom row, whatever row the request names.
//
// Ownership: as every board-wide effect, held by its running actions.

#include "Classes/Components/Effects/LineSweepEffect.h"

namespace kz {

class RowEffect : public LineSweepEffect {
 public:
  static RowEffect* create();
  void start(const engine::Point& position, CCMessage* message) override;
};

}  // namespace kz
