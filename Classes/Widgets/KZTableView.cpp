/*
 * Keeps a cell for each index in sight and recycles the rest. Each scroll turns the content offset
 * into a first and last index, sets the recycle direction from the change in the last one, moves
 * cells outside the range into the cache of their side, then fills the gaps. The order matters:
 * getCachedCell() picks its cache by the direction, so that must be settled, and the leaving cells
 * cached, before updateCellAtIndex() asks for new ones. Touches go through the same
 * position-to-index mapping.
 */
#include "Classes/Widgets/KZTableView.h"

#include <algorithm>

#include "Engine/Render/CreateWith.h"

namespace kz {

KZTableView* KZTableView::create(engine::TableViewDataSource* dataSource, engine::Size viewSize) {
  return create(dataSource, viewSize, nullptr);
}

KZTableView* KZTableView::create(engine::TableViewDataSource* dataSource, engine::Size viewSize,
                                 engine::Node* container) {
  KZTableView* table = engine::createWith<KZTableView>(
      [&](KZTableView& made) { return made.initWithViewSize(viewSize, container); });
  if (!table) return nullptr;
  table->setDataSource(dataSource);
  // The content size depends on the data source, so it is computed only once that is set.
  table->_updateContentSize();
  return table;
}

engine::TableViewCell* KZTableView::getCachedCell() {
  auto* cache = recycleDirection_ == kRecycleAfter    ? &afterCache_
                : recycleDirection_ == kRecycleBefore ? &beforeCache_
                                                      : nullptr;
  if (!cache || cache->empty()) return nullptr;
  engine::TableViewCell* cell = cache->back().get();
  // The cache may hold the last reference, so the cell is retained and autoreleased before
  // pop_back() drops it; the caller gets a cell that lives on without owning it.
  cell->retain();
  cell->autorelease();
  cache->pop_back();
  return cell;
}

void KZTableView::clear() {
  engine::Ref<KZTableView> self(this);
  // The loop walks a copy, so a delegate that changes cellsUsed_ from its callback cannot
  // invalidate the iteration.
  const std::vector<engine::Ref<engine::TableViewCell>> used = cellsUsed_;
  for (const auto& cell : used) {
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    cellsFreed_.push_back(cell);
    cell->reset();
    if (cell->getParent() == getContainer()) cell->removeFromParentAndCleanup(true);
  }
  beforeCache_.clear();
  afterCache_.clear();
  cellsFreed_.clear();
  cellsUsed_.clear();
  indices_.clear();
}

void KZTableView::recycle(engine::TableViewCell* cell,
                          std::vector<engine::Ref<engine::TableViewCell>>* cache) {
  // Holds the cell through the whole call: with a null cache, erasing it from cellsUsed_ could
  // otherwise free it before the reset and removal below.
  engine::Ref<engine::TableViewCell> keep(cell);
  if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
  if (cache) cache->push_back(keep);
  auto used =
      std::find_if(cellsUsed_.begin(), cellsUsed_.end(),
                   [&](const engine::Ref<engine::TableViewCell>& held) { return held.get() == cell; });
  if (used != cellsUsed_.end()) {
    indices_.erase(cell->getIdx());
    cellsUsed_.erase(used);
  }
  cell->reset();
  if (cell->getParent() == getContainer()) cell->removeFromParentAndCleanup(true);
}

void KZTableView::_moveCellOutOfSightBefore(engine::TableViewCell* cell) { recycle(cell, &beforeCache_); }

void KZTableView::_moveCellOutOfSightAfter(engine::TableViewCell* cell) { recycle(cell, &afterCache_); }

void KZTableView::_moveCellOutOfSight(engine::TableViewCell* cell) { recycle(cell, nullptr); }

bool KZTableView::isTopDown() const {
  return getDirection() != engine::ScrollViewDirection::kHorizontal &&
         getVerticalFillOrder() == engine::TableViewFillOrder::kTopDown;
}

int KZTableView::_indexFromOffset(engine::Point offset) {
  const int count = int(cellCount());
  // Top-down lists count from the top while y grows upwards, so y is mirrored. With content 1000
  // high and cells of 100, an offset of 900 becomes 0, the first row.
  if (isTopDown()) offset.y = getContainer()->getContentSize().height - offset.y - cellSize().height;
  const int index = __indexFromOffset(offset);
  // Positions before the first cell clamp to 0, so with a non-empty list -1 can only mean past the
  // last cell; indexAt() in the scroll handling relies on this to turn -1 into the last index.
  if (index <= 0) return count > 0 ? 0 : -1;
  return index > count - 1 ? -1 : index;
}

void KZTableView::scrollViewDidScroll(engine::ScrollView*) {
  const unsigned count = cellCount();
  if (count == 0) return;
  engine::Ref<KZTableView> self(this);
  if (tableDelegate_) tableDelegate_->scrollViewDidScroll(this);

  const engine::Size view = getViewSize();
  const float scaleX = getContainer()->getScaleX(), scaleY = getContainer()->getScaleY();
  const bool topDown = isTopDown();
  engine::Point offset = -getContentOffset();
  // Moves from the view's bottom edge to the top row's origin. With a view of 300, cells of 100,
  // content of 1000 and the list at its top, 700 becomes 900, which mirrors to 0; the end offset
  // 600 mirrors to 300.
  if (topDown) offset.y += view.height / scaleY - cellSize().height;
  auto indexAt = [&](engine::Point point) {
    const int index = _indexFromOffset(point);
    return index == -1 ? int(count) - 1 : index;
  };
  const int start = indexAt(offset);
  offset.y += topDown ? -view.height / scaleY : view.height / scaleY;
  offset.x += view.width / scaleX;
  const int end = indexAt(offset);

  // lastEnd_ starts at 99999, so the first pass counts as a shrinking end and selects the before
  // side.
  if (end != lastEnd_) {
    recycleDirection_ = end > lastEnd_ ? kRecycleAfter : kRecycleBefore;
  } else if (start != end) {
    recycleDirection_ = kRecycleBefore;
  }

  // Both loops need cellsUsed_ sorted by index, and they advance because recycling erases the cell
  // from it.
  while (!cellsUsed_.empty() && int(cellsUsed_.front()->getIdx()) < start) {
    _moveCellOutOfSightBefore(cellsUsed_.front());
  }
  while (!cellsUsed_.empty() && int(cellsUsed_.back()->getIdx()) > end &&
         cellsUsed_.back()->getIdx() <= count - 1) {
    _moveCellOutOfSightAfter(cellsUsed_.back());
  }
  fillRange(unsigned(start), unsigned(end));
  lastEnd_ = end;
}

void KZTableView::fillRange(unsigned start, unsigned end) {
  if (start > end) return;
  auto fill = [&](unsigned index) {
    if (!indices_.count(index)) updateCellAtIndex(index);
  };
  const unsigned lowestUsed = cellsUsed_.empty() ? start : std::max(start, cellsUsed_.front()->getIdx());
  // With start 2, end 8 and lowest used 5, this fills 4, 3, 2 and the next loop 5 to 8. Testing
  // before the decrement keeps the unsigned index from wrapping when start is 0.
  for (unsigned index = lowestUsed; index-- > start;) fill(index);
  for (unsigned index = lowestUsed; index <= end; ++index) fill(index);
}

bool KZTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  if (!isVisibleInTree() || !touchable_) return false;
  const bool claimed = engine::ScrollView::onTouchBegan(touch, event);
  if (activeTouchCount() == 1) {
    engine::Point point = getContainer()->convertToNodeSpace(touch->getLocation());
    // Cancels the cell height that _indexFromOffset() subtracts for row origins. A touch at y 950
    // in content 1000 high, with cells of 100, thus maps to 50 below the top.
    if (isTopDown()) point.y -= cellSize().height;
    const int index = _indexFromOffset(point);
    touchedCell_ = index == -1 ? nullptr : cellAtIndex(unsigned(index));
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
  } else if (touchedCell_) {
    // A further finger ends the highlight; the field is cleared before the delegate hears of it,
    // while the local reference keeps the cell alive.
    engine::Ref<engine::TableViewCell> cell = std::exchange(touchedCell_, nullptr);
    if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
  }
  return claimed;
}

}  // namespace kz
