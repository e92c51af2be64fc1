/*
 * Groups equal cells by flood fill: a scan seeds the open set with one cell, doStep() empties that
 * set while findNexts() refills it with matching neighbours, and each visited cell goes to the
 * closed set and the current path. The closed set outlives a group, so a scan puts no cell in two
 * groups. An init() with delegate and bounds comes before start(), and getResults() is read after
 * it.
 */
#include "Classes/Utils/SearchPath.h"

#include <algorithm>

#include "Classes/Utils/CCValue.h"

namespace kz {

namespace {

// Left, right, below, above: the order in which neighbours join the open set.
constexpr std::pair<int, int> kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

template <typename Cells, typename Cell>
bool holds(const Cells& cells, const Cell& cell) {
  // Binary search works here because both sets are filled through file(), which keeps them sorted.
  return std::binary_search(cells.begin(), cells.end(), cell);
}

template <typename Cells, typename Cell>
void file(Cells& cells, const Cell& cell) {
  const auto at = std::lower_bound(cells.begin(), cells.end(), cell);
  if (at == cells.end() || *at != cell) cells.insert(at, cell);
}

}  // namespace

bool SearchPath::init() {
  reset();
  return true;
}

bool SearchPath::init(TileInfoDelegate* delegate, int x0, int y0, int x1, int y1) {
  init();
  delegate_ = delegate;
  x0_ = x0;
  y0_ = y0;
  x1_ = x1;
  y1_ = y1;
  // Reversed bounds skip the reservation: x0 = 0 with x1 = -2 gives a width of -1, which would be
  // enormous as a size_t.
  if (x0 <= x1 && y0 <= y1)
    closes_.reserve(static_cast<size_t>(x1 - x0 + 1) * static_cast<size_t>(y1 - y0 + 1));
  return true;
}

// The far edges count as cells: a rectangle at (0, 0) of width 2 covers columns 0, 1 and 2.
bool SearchPath::init(TileInfoDelegate* delegate, const engine::Rect& rectangle) {
  return init(delegate, static_cast<int>(rectangle.getMinX()), static_cast<int>(rectangle.getMinY()),
              static_cast<int>(rectangle.getMaxX()), static_cast<int>(rectangle.getMaxY()));
}

void SearchPath::reset() {
  opens_.clear();
  closes_.clear();
  currentPath_.clear();
  // A fresh array, not a cleared one, leaves earlier results intact for a caller that retained
  // them.
  results_ = engine::Array::create();
  currentKind_ = kNoKind;
}

int SearchPath::kindAt(int column, int row) const {
  return delegate_ ? delegate_->tileTypeAt(engine::Point(static_cast<float>(column), static_cast<float>(row)))
                   : 0;
}

bool SearchPath::isInRange(int column, int row) const {
  return x0_ <= column && column <= x1_ && y0_ <= row && row <= y1_;
}

bool SearchPath::isInOpens(int column, int row) const { return holds(opens_, Cell{column, row}); }

bool SearchPath::isInCloses(int column, int row) const { return holds(closes_, Cell{column, row}); }

void SearchPath::addToOpens(int column, int row) { file(opens_, Cell{column, row}); }

void SearchPath::addToCloses(int column, int row) { file(closes_, Cell{column, row}); }

bool SearchPath::isInCurrentPath(int column, int row) const {
  return std::find(currentPath_.begin(), currentPath_.end(), Cell{column, row}) != currentPath_.end();
}

void SearchPath::addToCurrentPath(int column, int row) {
  if (!isInCurrentPath(column, row)) currentPath_.emplace_back(column, row);
}

void SearchPath::findNexts(int column, int row) {
  for (const auto& [dx, dy] : kNeighbours) {
    const int c = column + dx, r = row + dy;
    if (!isInRange(c, r) || isInCloses(c, r) || isInOpens(c, r)) continue;
    // A neighbour of another kind is not marked: it may start a group of its own.
    const int kind = kindAt(c, r);
    if (kind > 0 && kind == currentKind_) addToOpens(c, r);
  }
}

void SearchPath::moveOpensToCloses() {
  for (const Cell& cell : opens_) file(closes_, cell);
  opens_.clear();
}

// The open set is sorted, so with equal cells (0, 0), (1, 0) and (0, 1) the seed (0, 0) is
// followed by (0, 1), then (1, 0).
void SearchPath::doStep() {
  while (!opens_.empty()) {
    // Taken as a copy, since erasing and inserting shift the vector's elements.
    const Cell cell = opens_.front();
    opens_.erase(opens_.begin());
    addToCurrentPath(cell.first, cell.second);
    // Closed before its neighbours are examined; otherwise two equal neighbours would reopen each
    // other without end.
    addToCloses(cell.first, cell.second);
    currentKind_ = kindAt(cell.first, cell.second);
    if (currentKind_ > 0) findNexts(cell.first, cell.second);
  }
  if (currentPath_.size() >= kGroupMinimum) {
    auto* group = engine::Array::createWithCapacity(currentPath_.size());
    for (const auto& [c, r] : currentPath_) {
      group->addObject(CCPointValue::create(engine::Point(static_cast<float>(c), static_cast<float>(r))));
    }
    results_->addObject(group);
  }
  currentPath_.clear();
}

// Nothing is reset here, so a second run over the same bounds finds every cell closed and adds no
// group.
bool SearchPath::start() {
  for (int r = y0_; r <= y1_; ++r) {
    for (int c = x0_; c <= x1_; ++c) {
      if (isInCloses(c, r)) continue;
      currentKind_ = kindAt(c, r);
      if (currentKind_ <= 0) {
        addToCloses(c, r);
      } else {
        addToOpens(c, r);
        doStep();
      }
    }
  }
  return true;
}

bool SearchPath::start(int column, int row) {
  addToOpens(column, row);
  doStep();
  return true;
}

void SearchPath::findAt(int column, int row) {
  if (isInCloses(column, row)) return;
  addToOpens(column, row);
  addToCurrentPath(column, row);
  currentKind_ = kindAt(column, row);
  findNexts(column, row);
}

}  // namespace kz
