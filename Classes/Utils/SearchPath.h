#pragma once
// Finds the groups of three or more orthogonally connected cells of equal kind in a rectangle of cells, over
// the whole rectangle or from one cell. Knows nothing of boards: it asks its delegate for kinds. Counted;
// made, run once and released by its caller, and the results go with it.
//
// Results: an array of groups in the order of their seeds in the scan (row by row from y0, column by column
// from x0), each an array of `CCPointValue` cells (x the column, y the row) with the seed first. A group of
// fewer than three is dropped, but its cells stay closed, so no later cell of the scan starts from them.

#include <utility>
#include <vector>

#include "Classes/Utils/TileInfoDelegate.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace kz {

class SearchPath : public engine::Object {
 public:
  static constexpr int kNoKind = 9999999;
  static constexpr size_t kGroupMinimum = 3;

  bool init();
  // The delegate is not retained; columns x0..x1 and rows y0..y1, inclusive.
  bool init(TileInfoDelegate* delegate, int x0, int y0, int x1, int y1);
  bool init(TileInfoDelegate* delegate, const engine::Rect& rectangle);

  // Scans the whole rectangle and collects every group.
  bool start();
  // Collects the group that holds the cell, if its kind is above 0 and it has three cells or more.
  bool start(int column, int row);
  // Forgets every cell and group.
  void reset();
  // One expansion from a cell, collecting nothing.
  void findAt(int column, int row);

  engine::Array* getResults() const { return results_.get(); }

  bool isInRange(int column, int row) const;
  bool isInOpens(int column, int row) const;
  bool isInCloses(int column, int row) const;
  bool isInCurrentPath(int column, int row) const;
  void addToOpens(int column, int row);
  void addToCloses(int column, int row);
  void addToCurrentPath(int column, int row);
  void findNexts(int column, int row);
  void moveOpensToCloses();
  void doStep();

 private:
  using Cell = std::pair<int, int>;
  int kindAt(int column, int row) const;

  TileInfoDelegate* delegate_ = nullptr;
  int x0_ = 0, y0_ = 0, x1_ = -1, y1_ = -1;
  // Sorted by column, then row, without repeats: a board's every cell is closed in one scan, and these keep
  // them in one block each instead of a tree node per cell.
  std::vector<Cell> opens_;
  std::vector<Cell> closes_;
  std::vector<Cell> currentPath_;
  engine::Ref<engine::Array> results_;
  int currentKind_ = kNoKind;
};

}  // namespace kz
