#pragma once
// A board for the computer opponent's tests, drawn in text: one string per row, the top row first (rows not
// given are empty), one character per column.
//   .  empty            1-9  settled fruit of that id        a-e  fruit 1 with functional 1 to 5
//   W  wrap             S    skill tile                      I    item
//   m  moving fruit 1   t    targeted fruit 1                n    fruit 1 still appearing

#include <array>
#include <string>
#include <vector>

#include "Classes/AI/AIBoard.h"

namespace kz::test {

class TextAIBoard : public AIBoard {
 public:
  explicit TextAIBoard(const std::vector<std::string>& rows) {
    const int given = static_cast<int>(rows.size());
    for (int k = 0; k < given; ++k) {
      const int row = given - 1 - k;
      for (int column = 0; column < kColumns && column < static_cast<int>(rows[k].size()); ++column) {
        cells_[row][column] = rows[k][column];
      }
    }
  }

  bool tileAt(int column, int row, AITile& out) const override {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return false;
    const char c = cells_[row][column];
    if (c == '.') return false;
    AITile tile{.category = 1, .entityId = 1};
    if (c >= '1' && c <= '9') tile.entityId = c - '0';
    if (c >= 'a' && c <= 'e') tile.functionalId = c - 'a' + 1;
    if (c == 'W') tile = {.category = 2, .entityId = 101};
    if (c == 'S') tile = {.category = 3, .entityId = 11};
    if (c == 'I') tile = {.category = 4, .entityId = 21};
    tile.moving = c == 'm';
    tile.targeted = c == 't';
    if (c == 'n') tile.state = 2;
    out = tile;
    return true;
  }

 private:
  std::array<std::array<char, kColumns>, kRows> cells_ = [] {
    std::array<std::array<char, kColumns>, kRows> empty;
    for (auto& row : empty) row.fill('.');
    return empty;
  }();
};

}  // namespace kz::test
