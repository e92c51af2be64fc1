#pragma once
// What the computer opponent reads of its board: per cell, whether a tile lies there and how it stands. The
// computer's board layer hands its board to the opponent through this view, so that the opponent's choices
// depend on nothing but the cells.

namespace kz {

// One occupied cell as the opponent sees it.
struct AITile {
  static constexpr int kStateSettled = 3;
  int category = 0;
  int entityId = 0;
  int functionalId = 0;
  int state = kStateSettled;
  bool moving = false;
  bool targeted = false;

  // Only settled tiles that neither move nor are taken count for the search.
  bool takesPart() const { return state == kStateSettled && !moving && !targeted; }
};

class AIBoard {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 8;

  virtual ~AIBoard() = default;
  // False for an empty cell (out stays untouched) and for a cell outside the board.
  virtual bool tileAt(int column, int row, AITile& out) const = 0;
  bool isOccupied(int column, int row) const {
    AITile ignored;
    return tileAt(column, row, ignored);
  }
};

}  // namespace kz
