#pragma once
// A board lesson's 7 x 8 board, as far as the lesson's script needs it: fruits and soils from the lesson
// map, drops that land on the highest piece of their column, groups of equal fruits, and a cleared group
// that leaves its fused tile in its highest, rightmost cell before everything above falls.

#include <cstdint>
#include <optional>
#include <vector>

namespace datacheck {

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

class LessonBoard {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 8;

  // Cell words, row 0 first: byte 0 a fruit id, byte 1 the kind (1 fruit, 2 soil), byte 3 a soil's fruit.
  explicit LessonBoard(const std::vector<uint32_t>& words);

  // Where a fruit dropped into the column comes to rest; none when the column is full.
  std::optional<Cell> drop(int column, long fruit);
  // The equal fruits connected to the cell through their sides, the cell itself included.
  std::vector<Cell> groupAt(Cell cell) const;
  // Takes the group off; a group of four or more leaves its fused tile behind. Returns where the fused tile
  // rests once everything has fallen.
  std::optional<Cell> clear(const std::vector<Cell>& group);
  bool isRowFull(int row) const;

 private:
  struct Piece {
    int kind = 0;  // 0 empty, 1 fruit, 2 soil
    long fruit = 0;
    bool fused = false;
  };
  void fall();

  Piece cells_[kRows][kColumns];
};

}  // namespace datacheck
