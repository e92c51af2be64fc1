/*
 * Simulates a board of falling pieces, stored row first with row 0 at the bottom. After
 * construction from cell words, a caller repeats drop, groupAt and clear: the landing cell starts
 * the group, and clearing it may leave a fused tile before the columns settle. Cells given to
 * groupAt and clear must lie on the board, as neither checks them.
 */
#include "Tests/Data/Checker/LessonBoard.h"

#include <algorithm>

namespace datacheck {
namespace {

constexpr int kFruitKind = 1;
constexpr int kSoilKind = 2;
constexpr size_t kFuseSize = 4;

}  // namespace

LessonBoard::LessonBoard(const std::vector<uint32_t>& words) {
  // Surplus words are ignored and missing ones leave their cells empty. Word 8 goes to row 1,
  // column 1.
  for (size_t i = 0; i < words.size() && i < kColumns * kRows; ++i) {
    const int kind = (words[i] >> 8) & 0xFF;
    Piece& piece = cells_[i / kColumns][i % kColumns];
    if (kind == kFruitKind) piece = {kFruitKind, static_cast<long>(words[i] & 0xFF)};
    if (kind == kSoilKind) piece = {kSoilKind, 0};
  }
}

std::optional<Cell> LessonBoard::drop(int column, long fruit) {
  if (column < 0 || column >= kColumns) return std::nullopt;
  // Searches down from the top, so a gap under a piece is not filled: with pieces in rows 0 and 2
  // the fruit rests in row 3.
  int row = kRows;
  while (row > 0 && cells_[row - 1][column].kind == 0) --row;
  if (row >= kRows) return std::nullopt;
  cells_[row][column] = {kFruitKind, fruit};
  return Cell{column, row};
}

std::vector<Cell> LessonBoard::groupAt(Cell start) const {
  const Piece& first = cells_[start.row][start.column];
  if (first.kind != kFruitKind) return {};
  std::vector<Cell> group = {start};
  // The group is also the work queue and grows during the walk. It is read by index and the cell
  // is copied, because push_back may move the elements.
  for (size_t next = 0; next < group.size(); ++next) {
    const Cell cell = group[next];
    const Cell sides[] = {{cell.column - 1, cell.row},
                          {cell.column + 1, cell.row},
                          {cell.column, cell.row - 1},
                          {cell.column, cell.row + 1}};
    for (const Cell& side : sides) {
      if (side.column < 0 || side.column >= kColumns || side.row < 0 || side.row >= kRows) continue;
      const Piece& piece = cells_[side.row][side.column];
      if (piece.kind == kFruitKind && piece.fruit == first.fruit &&
          std::find(group.begin(), group.end(), side) == group.end())
        group.push_back(side);
    }
  }
  return group;
}

std::optional<Cell> LessonBoard::clear(const std::vector<Cell>& group) {
  if (group.empty()) return std::nullopt;
  // Must be read before the loop below empties the cells.
  const long fruit = cells_[group.front().row][group.front().column].fruit;
  // The row outweighs the column: (3, 2) scores 3 + 7 * 2 = 17 and beats (5, 1) with 12.
  const Cell fusedCell = *std::max_element(group.begin(), group.end(), [](const Cell& a, const Cell& b) {
    return a.column + kColumns * a.row < b.column + kColumns * b.row;
  });
  for (const Cell& cell : group) cells_[cell.row][cell.column] = {};
  if (group.size() >= kFuseSize) cells_[fusedCell.row][fusedCell.column] = {kFruitKind, fruit, true};
  fall();
  // The fused mark moves with its piece in fall(), so the resting place is found by looking for it
  // afterwards.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (cells_[row][column].fused) return Cell{column, row};
    }
  }
  return std::nullopt;
}

bool LessonBoard::isRowFull(int row) const {
  return std::all_of(std::begin(cells_[row]), std::end(cells_[row]),
                     [](const Piece& p) { return p.kind != 0; });
}

void LessonBoard::fall() {
  for (int column = 0; column < kColumns; ++column) {
    // The target row never passes the row being read, so no piece is overwritten before it has
    // moved.
    int to = 0;
    for (int row = 0; row < kRows; ++row) {
      if (cells_[row][column].kind == 0) continue;
      if (row != to) {
        cells_[to][column] = cells_[row][column];
        cells_[row][column] = {};
      }
      ++to;
    }
  }
}

}  // namespace datacheck
