/*
 * Turns scroll offsets into a range of cell indices and keeps cells for that range. A scroll
 * reaches scrollViewDidScroll, which moves cells outside the range to the free list and fills gaps
 * through updateCellAtIndex; the data source asked there may take a cell back with dequeueCell.
 * cellsUsed_ and indices_ describe the same cells and must change together, and a cell must leave
 * both before it gets another index. Touch handlers share touchedCell_, which is cleared before
 * the delegate hears of the end.
 */
#include "Engine/Ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/CreateWith.h"

namespace engine {

namespace {

// The far edge of the view belongs to the next cell, which is not in sight yet.
constexpr float kFarEdge = 0.01f;

bool byIndex(const Ref<TableViewCell>& cell, unsigned idx) { return cell->getIdx() < idx; }

}  // namespace

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize, Node* container) {
  TableView* table =
      createWith<TableView>([&](TableView& made) { return made.initWithViewSize(viewSize, container); });
  if (!table) return nullptr;
  table->setDataSource(dataSource);
  // Sizing waits for the data source: until it is set the count is 0.
  table->_updateContentSize();
  return table;
}

TableView::TableView() = default;
TableView::~TableView() = default;

bool TableView::initWithViewSize(Size viewSize, Node* container) {
  if (!ScrollView::initWithViewSize(viewSize, container)) return false;
  setDirection(ScrollViewDirection::kVertical);
  // Qualified, because this class's own setDelegate hides the base one and stores the outer
  // delegate instead.
  ScrollView::setDelegate(static_cast<ScrollViewDelegate*>(this));
  return true;
}

void TableView::setVerticalFillOrder(TableViewFillOrder order) {
  if (fillOrder_ == order) return;
  fillOrder_ = order;
  // With no cells in use there is nothing to lay out again; the next fill uses the new order.
  if (!cellsUsed_.empty()) reloadData();
}

unsigned TableView::cellCount() { return dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0; }

Size TableView::cellSize() { return dataSource_ ? dataSource_->cellSizeForTable(this) : Size(); }

void TableView::reloadData() {
  // Delegate calls below could release the last outside reference to the table.
  Ref<TableView> self(this);
  releaseTouchedCell();
  // A copy, since _moveCellOutOfSight erases from cellsUsed_ during the loop.
  const std::vector<Ref<TableViewCell>> used = cellsUsed_;
  for (const Ref<TableViewCell>& cell : used) _moveCellOutOfSight(cell);
  cellsUsed_.clear();
  indices_.clear();
  _updateContentSize();
  // Indices that already have a cell are skipped, so a pass after the offset change does not ask
  // for them twice.
  if (cellCount() > 0) scrollViewDidScroll(this);
}

TableViewCell* TableView::dequeueCell() {
  if (cellsFreed_.empty()) return nullptr;
  TableViewCell* cell = cellsFreed_.front().get();
  // The pool keeps the cell alive once the free list drops its reference.
  cell->retain();
  cell->autorelease();
  cellsFreed_.erase(cellsFreed_.begin());
  return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
  if (!indices_.count(idx)) return nullptr;
  auto found = std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), idx, byIndex);
  return found != cellsUsed_.end() && (*found)->getIdx() == idx ? found->get() : nullptr;
}

void TableView::updateCellAtIndex(unsigned idx) {
  if (!dataSource_ || idx >= cellCount()) return;
  // The old cell is freed first, so the data source can dequeue that same cell for its
  // replacement.
  if (TableViewCell* old = cellAtIndex(idx)) _moveCellOutOfSight(old);
  Ref<TableViewCell> cell = dataSource_->tableCellAtIndex(this, idx);
  if (!cell) return;
  // Must come before the new index is set: forget finds the entry in indices_ by the cell's old
  // index. The local reference keeps the cell alive when the lists let go.
  forget(cell);
  _setIndexForCell(idx, cell);
  _addCellIfNecessary(cell);
}

void TableView::forget(TableViewCell* cell) {
  // A cell handed back without dequeueCell may still be in the free list, and would then be served
  // a second time while in use.
  std::erase_if(cellsFreed_, [&](const Ref<TableViewCell>& freed) { return freed.get() == cell; });
  auto used = std::find_if(cellsUsed_.begin(), cellsUsed_.end(),
                           [&](const Ref<TableViewCell>& held) { return held.get() == cell; });
  if (used == cellsUsed_.end()) return;
  // A data source that hands back a cell in use at another index moves it.
  indices_.erase(cell->getIdx());
  cellsUsed_.erase(used);
}

void TableView::_addCellIfNecessary(TableViewCell* cell) {
  Node* container = getContainer();
  if (cell->getParent() != container) {
    Ref<TableViewCell> keep(cell);
    if (cell->getParent()) cell->removeFromParentAndCleanup(false);
    container->addChild(cell);
  }
  if (indices_.count(cell->getIdx())) return;
  cellsUsed_.insert(std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), cell->getIdx(), byIndex), cell);
  indices_.insert(cell->getIdx());
}

void TableView::_updateContentSize() {
  const unsigned count = cellCount();
  const Size cell = cellSize();
  const bool horizontal = getDirection() == ScrollViewDirection::kHorizontal;
  const Size size =
      horizontal ? Size(cell.width * count, cell.height) : Size(cell.width, cell.height * count);
  // Keep the distance from the start of the list: the top of a vertical list, the left of a horizontal one.
  const Point before = getContentOffset();
  // Measured before the size changes, as the smallest offset depends on it. With a view of 300 and
  // ten cells of 50 at scale 1, the minimum is -200; offset -150 is 50 from the top. Twelve cells
  // make the minimum -300, so the offset becomes -250. The first layout starts at the top.
  const float fromTop = laidOut_ ? before.y - minContainerOffset().y : 0;
  getContainer()->setContentSize(size);
  Node::setContentSize(size);
  // Top-down positions depend on the container's height, so cells in use are placed again.
  for (const Ref<TableViewCell>& used : cellsUsed_) _setIndexForCell(used->getIdx(), used);
  const Point offset = horizontal ? Point(laidOut_ ? before.x : 0, before.y)
                                  : Point(before.x, minContainerOffset().y + fromTop);
  laidOut_ = true;
  setContentOffset(offset);
}

Point TableView::_offsetFromIndex(unsigned idx) {
  const Size cell = cellSize();
  if (getDirection() == ScrollViewDirection::kHorizontal) return Point(cell.width * idx, 0);
  if (fillOrder_ == TableViewFillOrder::kTopDown) {
    // Ten cells of 50 fill 500: index 0 sits at 450, index 9 at 0.
    return Point(0, getContainer()->getContentSize().height - cell.height * (idx + 1));
  }
  return Point(0, cell.height * idx);
}

int TableView::__indexFromOffset(Point offset) {
  const Size cell = cellSize();
  const bool horizontal = getDirection() == ScrollViewDirection::kHorizontal;
  const float extent = horizontal ? cell.width : cell.height;
  if (extent <= 0) return 0;
  // Floor keeps positions below the origin negative: -10 with cells of 50 gives -1, where a plain
  // cast gives 0.
  return static_cast<int>(std::floor((horizontal ? offset.x : offset.y) / extent));
}

int TableView::_indexFromOffset(Point offset) {
  const int count = static_cast<int>(cellCount());
  if (count == 0) return -1;
  const int idx = std::max(0, __indexFromOffset(offset));
  return idx > count - 1 ? -1 : idx;
}

void TableView::_setIndexForCell(unsigned idx, TableViewCell* cell) {
  cell->setAnchorPoint(Point());
  cell->setPosition(_offsetFromIndex(idx));
  cell->setIdx(idx);
}

void TableView::_moveCellOutOfSight(TableViewCell* cell) {
  Ref<TableViewCell> keep(cell);
  // The delegate is told while the cell still has its index and parent; reset must follow the
  // erase from indices_, which needs that index.
  if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
  cellsFreed_.push_back(keep);
  auto used = std::find_if(cellsUsed_.begin(), cellsUsed_.end(),
                           [&](const Ref<TableViewCell>& held) { return held.get() == cell; });
  if (used != cellsUsed_.end()) {
    indices_.erase(cell->getIdx());
    cellsUsed_.erase(used);
  }
  cell->reset();
  if (cell->getParent() == getContainer()) cell->removeFromParentAndCleanup(true);
}

void TableView::scrollViewDidScroll(ScrollView*) {
  const unsigned count = cellCount();
  if (count == 0) return;
  Ref<TableView> self(this);
  if (tableDelegate_) tableDelegate_->scrollViewDidScroll(this);

  // The stretch of the container in sight, along the direction.
  const bool horizontal = getDirection() == ScrollViewDirection::kHorizontal;
  // The negated offset is the view's lower left corner in the container; dividing by the scale
  // gives unscaled cell positions.
  const Point offset = -getContentOffset();
  const float scale = horizontal ? getContainer()->getScaleX() : getContainer()->getScaleY();
  const float low = (horizontal ? offset.x : offset.y) / scale;
  const float high = low + (horizontal ? getViewSize().width : getViewSize().height) / scale - kFarEdge;
  auto slotAt = [&](float along) {
    const int idx = _indexFromOffset(horizontal ? Point(along, 0) : Point(0, along));
    // Beyond the last cell, as with short content or a bounce, the last slot stands in.
    return idx < 0 ? count - 1 : static_cast<unsigned>(idx);
  };
  unsigned first = slotAt(low), last = slotAt(high);
  // Ten cells of 50, offset -150, view 300: the stretch 150 to 449.99 covers slots 3 to 8, which
  // become indices 1 to 6. The exchange reads the old first before it is overwritten.
  if (!horizontal && fillOrder_ == TableViewFillOrder::kTopDown) {
    // Slots count from the bottom; top-down indices from the top.
    first = count - 1 - std::exchange(last, count - 1 - first);
  }

  while (!cellsUsed_.empty() && cellsUsed_.front()->getIdx() < first) _moveCellOutOfSight(cellsUsed_.front());
  while (!cellsUsed_.empty() && cellsUsed_.back()->getIdx() > last) _moveCellOutOfSight(cellsUsed_.back());
  for (unsigned idx = first; idx <= last; ++idx) {
    // An index for which the data source returned null stays out of the set and is asked for again
    // on the next scroll.
    if (!indices_.count(idx)) updateCellAtIndex(idx);
  }
}

void TableView::scrollViewDidZoom(ScrollView*) {
  if (tableDelegate_) tableDelegate_->scrollViewDidZoom(this);
}

TableViewCell* TableView::cellForTouch(Touch* touch) {
  const unsigned count = cellCount();
  const Point point = getContainer()->convertToNodeSpace(touch->getLocation());
  // Short content leaves room past the last cell; a touch there hits none.
  if (count == 0 || !Rect(Point(), getContainer()->getContentSize()).containsPoint(point)) return nullptr;
  const int slot = _indexFromOffset(point);
  if (slot < 0) return nullptr;
  const bool topDown =
      getDirection() != ScrollViewDirection::kHorizontal && fillOrder_ == TableViewFillOrder::kTopDown;
  // The slot counts from the bottom, so it is flipped for top-down; an index without a cell in use
  // gives null.
  return cellAtIndex(topDown ? count - 1 - slot : slot);
}

void TableView::releaseTouchedCell() {
  if (!touchedCell_) return;
  // Cleared before the call, so a delegate that reloads the table does not cause a second
  // unhighlight.
  Ref<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
  if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
  if (!isVisibleInTree()) return false;
  const bool claimed = ScrollView::onTouchBegan(touch, event);
  // A second finger raises the count to 2 and lets go of the highlighted cell, so neither touch
  // ends as a tap.
  if (claimed && activeTouchCount() == 1) {
    touchedCell_ = cellForTouch(touch);
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
  } else {
    releaseTouchedCell();
  }
  return claimed;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
  ScrollView::onTouchMoved(touch, event);
  if (isTouchMoved()) releaseTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
  // Holds the cell through both delegate calls, even if one of them reloads the table.
  Ref<TableViewCell> tapped = isTouchMoved() ? nullptr : touchedCell_;
  touchedCell_ = nullptr;
  ScrollView::onTouchEnded(touch, event);
  if (!tapped || !tableDelegate_) return;
  tableDelegate_->tableCellUnhighlight(this, tapped);
  tableDelegate_->tableCellTouched(this, tapped);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
  // Unhighlights without reporting a tap.
  releaseTouchedCell();
  ScrollView::onTouchCancelled(touch, event);
}

}  // namespace engine
