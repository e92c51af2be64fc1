/*
 * Tests how a TableView keeps cells for the visible rows, recycles the others and tells a tap from
 * a drag. Rows acts as data source and delegate: the table asks it for a cell, it takes one from
 * the free list or makes a Row, and it records what was asked and touched. OpenTable exposes the
 * index bookkeeping, while CachingTable replaces the mapping, scrolling and first touch to
 * exercise the base class as an extension point. A table has to be given its source, fill order
 * and place before reloadData() fills it. Most expected values follow from 20 rows of height 50 in
 * a view of height 250, where the offset runs from -750 to 0.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/TableView.h"
#include "Tests/Engine/Ui/UiTest.h"

namespace engine::test {
namespace {

constexpr Size kCell{300, 50};
constexpr Size kView{300, 250};  // five rows
constexpr Point kTableAt{100, 100};

// Totals over all rows of one data source. Each Row keeps a pointer to it, so it has to outlive
// the cells.
struct Counts {
  int entered = 0, exited = 0, made = 0;
};

// A row that counts its lifecycle steps and may hold a button.
class Row : public TableViewCell {
 public:
  static Row* create(Counts* counts) {
    Row* row = createAutoreleased<Row>();
    row->counts_ = counts;
    // Counted here and not on entering the scene, so "made" tells new cells from reused ones.
    ++counts->made;
    return row;
  }
  void onEnter() override {
    TableViewCell::onEnter();
    ++counts_->entered;
  }
  void onExit() override {
    ++counts_->exited;
    TableViewCell::onExit();
  }

 private:
  Counts* counts_ = nullptr;
};

// Data source and delegate: a number of rows, recording what the table asks and tells.
class Rows : public Object, public TableViewDataSource, public TableViewDelegate {
 public:
  Size cellSizeForTable(TableView*) override { return kCell; }
  // Tries the free list first and makes a Row only when it is empty, which is why "made" stays at
  // 5 however far the table scrolls.
  TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
    asked.push_back(idx);
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = Row::create(&counts);
    // A recycled cell still carries its button. Looking for the tag keeps a second button, and
    // with it a second call per press, from being added.
    if (withButtons && !cell->getChildByTag(kButtonTag)) {
      Node* background = Node::create();
      background->setContentSize({100, 40});
      ControlButton* button = ControlButton::create(background);
      button->setTag(kButtonTag);
      // Row centres are at x = 150 within a cell, so tests reach the button with viewRow(r) +
      // Point(100, 0).
      button->setPosition({250, 25});
      button->addTargetWithActionForControlEvents(buttonTarget, &Target::pressed,
                                                  Control::kEventTouchUpInside);
      cell->addChild(button);
    }
    return cell;
  }
  unsigned numberOfCellsInTableView(TableView*) override { return count; }

  // The index is stored rather than the cell, because the cell may later be reused for another
  // row.
  void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
  void tableCellHighlight(TableView*, TableViewCell* cell) override { events.push_back("on " + idx(cell)); }
  void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
    events.push_back("off " + idx(cell));
  }
  void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
  void scrollViewDidScroll(ScrollView*) override { ++scrolled; }

  static constexpr int kButtonTag = 5;
  unsigned count = 20;
  bool withButtons = false;
  // Must be set before the table loads, since buttons are wired up while cells are being made.
  Target* buttonTarget = nullptr;
  std::vector<unsigned> asked, touched;
  std::vector<std::string> events;
  int recycled = 0, scrolled = 0;
  Counts counts;

 private:
  static std::string idx(TableViewCell* cell) { return std::to_string(cell->getIdx()); }
};

// Exposes the internals a subclass works with.
class OpenTable : public TableView {
 public:
  // Does not load any cells; the caller finishes the setup and then calls reloadData().
  static OpenTable* create(Rows* rows, Size view) {
    auto* table = createAutoreleased<OpenTable>();
    table->setViewSize(view);
    table->setDataSource(rows);
    table->setDelegate(rows);
    return table;
  }
  using TableView::_indexFromOffset;
  std::set<unsigned> usedIndices() const { return indices_; }
  std::vector<unsigned> usedInOrder() const {
    std::vector<unsigned> order;
    // Follows the list of used cells as it stands, so a test can see whether it is sorted by
    // index, which the set above cannot show.
    for (const auto& cell : cellsUsed_) order.push_back(cell->getIdx());
    return order;
  }
  size_t freeCells() const { return cellsFreed_.size(); }
};

class TableViewTest : public UiTest {
 protected:
  OpenTable* addTable(TableViewFillOrder order = TableViewFillOrder::kTopDown) {
    OpenTable* table = OpenTable::create(rows, kView);
    table->setVerticalFillOrder(order);
    table->setPosition(kTableAt);
    scene()->addChild(table);
    // Comes last, so the cells are laid out in the chosen fill order and enter a table that is
    // already in the scene.
    table->reloadData();
    return table;
  }
  // The world point in the middle of the view's row r, counting from its top.
  static Point viewRow(int r) {
    // Row 0 gives 100 + 250 - 25 = 325 for y and row 4 gives 100 + 250 - 225 = 125. The result is
    // a place on screen, so which index lies there depends on the offset.
    return kTableAt + Point(kCell.width / 2, kView.height - kCell.height * (r + 0.5f));
  }

  Ref<Rows> rows = Ref<Rows>::adopt(new Rows());
};

// Both ends are included: range(0, 4) holds five indices.
std::set<unsigned> range(unsigned first, unsigned last) {
  std::set<unsigned> all;
  for (unsigned i = first; i <= last; ++i) all.insert(i);
  return all;
}

TEST_F(TableViewTest, KeepsOnlyTheCellsInSightAndRecyclesTheRest) {
  OpenTable* table = addTable();
  EXPECT_EQ(table->usedIndices(), range(0, 4));
  EXPECT_EQ(rows->counts.entered, 5);
  // Cell, container, table: nothing between them.
  TableViewCell* first = table->cellAtIndex(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getParent(), table->getContainer());
  EXPECT_EQ(first->getParent()->getParent(), table);
  EXPECT_EQ(table->getContentSize(), Size(kCell.width, kCell.height * 20));

  // Scroll down ten rows: the first five go to the free list and come back for the new indices.
  rows->asked.clear();
  // The offset becomes -750 + 500 = -250, so container heights 250 to 500 are in sight. Those are
  // slots 5 to 9 from the bottom, which top-down means rows 14 to 10.
  table->setContentOffset(table->minContainerOffset() + Point(0, kCell.height * 10));
  EXPECT_EQ(table->usedIndices(), range(10, 14));
  EXPECT_EQ(table->usedInOrder(), (std::vector<unsigned>{10, 11, 12, 13, 14}));
  EXPECT_EQ(rows->asked, (std::vector<unsigned>{10, 11, 12, 13, 14}));
  EXPECT_EQ(rows->recycled, 5);
  EXPECT_EQ(rows->counts.made, 5) << "recycled cells were reused";
  EXPECT_EQ(rows->counts.exited, 5);
  // The same five cells entered twice, once for rows 0 to 4 and once for rows 10 to 14.
  EXPECT_EQ(rows->counts.entered, 10);
  EXPECT_GT(rows->scrolled, 0);
}

TEST_F(TableViewTest, FillOrderPlacesIndexZeroAtTheTopOrTheBottom) {
  struct Case {
    TableViewFillOrder order;
    unsigned topRow;  // the index in the container's top slot, shown first
  };
  const Case cases[] = {{TableViewFillOrder::kTopDown, 0}, {TableViewFillOrder::kBottomUp, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.order));
    // Removes the table of the previous case, which would otherwise lie under the same taps.
    scene()->removeAllChildren();
    rows->touched.clear();
    OpenTable* table = addTable(c.order);
    ASSERT_NE(table->cellAtIndex(c.topRow), nullptr);
    // The top slot starts at 19 * 50 = 950 in a container 1000 high. Both orders show it first;
    // they differ in the index they put there.
    EXPECT_EQ(table->cellAtIndex(c.topRow)->getPositionY(), kCell.height * 19);
    tap(viewRow(0));
    EXPECT_EQ(rows->touched, std::vector<unsigned>{c.topRow});
    // The base mapping from a container position never flips: it counts from the container's bottom.
    EXPECT_EQ(table->_indexFromOffset(Point(0, kCell.height * 2.5f)), 2);
    // A position below the container's bottom edge counts as slot 0.
    EXPECT_EQ(table->_indexFromOffset(Point(0, -10)), 0);
    // 1250 / 50 = 25 lies beyond the last index, 19, and gives -1 for no cell.
    EXPECT_EQ(table->_indexFromOffset(Point(0, kCell.height * 25)), -1);
  }
}

TEST_F(TableViewTest, FewerRowsThanFitStayAtTheTop) {
  rows->count = 3;
  for (TableViewFillOrder order : {TableViewFillOrder::kTopDown, TableViewFillOrder::kBottomUp}) {
    SCOPED_TRACE(int(order));
    scene()->removeAllChildren();
    rows->touched.clear();
    OpenTable* table = addTable(order);
    // Three rows are 150 high, so the smallest offset is 250 - 150 = 100 while the largest is 0.
    // The inverted range pins the content to the top.
    EXPECT_GT(table->minContainerOffset().y, table->maxContainerOffset().y);
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
    // Even when told otherwise.
    table->setContentOffset(Point());
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
    EXPECT_EQ(table->usedIndices(), range(0, 2));
    tap(viewRow(0));
    tap(viewRow(4));  // below the last row: no cell there
    // Bottom-up puts index 0 lowest, so of three rows the top one is index 2. The tap on view row
    // 4 is 25 above the view's bottom, below content that starts at 100, and adds nothing.
    EXPECT_EQ(rows->touched, std::vector<unsigned>{order == TableViewFillOrder::kTopDown ? 0u : 2u});
  }
}

TEST_F(TableViewTest, ATableWithNoCellsAsksForNoneAndSelectsNothing) {
  // Set before addTable(), which already loads the table.
  rows->count = 0;
  OpenTable* table = addTable();
  EXPECT_TRUE(table->usedIndices().empty());
  EXPECT_TRUE(rows->asked.empty());
  EXPECT_EQ(table->cellAtIndex(0), nullptr);
  tap(viewRow(0));
  drag(viewRow(4), viewRow(0));
  // Gives any glide or spring left by the drag time to run, since movement could also lead the
  // table to ask for cells.
  runFor(1);
  table->setContentOffset({0, -100});
  EXPECT_TRUE(rows->touched.empty());
  EXPECT_TRUE(rows->asked.empty());
}

TEST_F(TableViewTest, ReloadRecyclesEveryCellAndForgetsTheUsedIndices) {
  OpenTable* table = addTable();
  rows->count = 2;
  rows->asked.clear();
  table->reloadData();
  EXPECT_EQ(table->usedIndices(), range(0, 1));
  EXPECT_EQ(rows->asked, (std::vector<unsigned>{0, 1}));
  EXPECT_EQ(rows->recycled, 5);
  // Five cells were recycled and two of them went straight back into use, which leaves three.
  EXPECT_EQ(table->freeCells(), 3u);
  EXPECT_EQ(rows->counts.made, 5);
  EXPECT_EQ(table->getContentSize(), Size(kCell.width, kCell.height * 2));
  EXPECT_NE(table->dequeueCell(), nullptr);
  // dequeueCell() takes the cell off the free list rather than just looking at it.
  EXPECT_EQ(table->freeCells(), 2u);
}

TEST_F(TableViewTest, ATapTouchesACellAndADragScrolls) {
  OpenTable* table = addTable();
  tap(viewRow(1));
  EXPECT_EQ(rows->touched, std::vector<unsigned>{1});
  EXPECT_EQ(rows->events, (std::vector<std::string>{"on 1", "off 1"}));

  // Moving less than the threshold is still a tap.
  rows->touched.clear();
  // Half the threshold is too little to become a scroll, so the row is still touched.
  drag(viewRow(2), viewRow(2) + Point(0, ScrollView::kDragThreshold / 2));
  EXPECT_EQ(rows->touched, std::vector<unsigned>{2});

  rows->touched.clear();
  rows->events.clear();
  const Point before = table->getContentOffset();
  // The finger goes up two rows, 100 units, and the content follows it from -750 to -650.
  drag(viewRow(3), viewRow(1));
  EXPECT_TRUE(rows->touched.empty());
  // The highlight begun on touch down is taken back although no touch is reported, so a row cannot
  // stay lit after a drag.
  EXPECT_EQ(rows->events, (std::vector<std::string>{"on 3", "off 3"}));
  EXPECT_FLOAT_EQ(table->getContentOffset().y - before.y, kCell.height * 2);
  EXPECT_FLOAT_EQ(table->getContentOffset().x, before.x);
  // It glides on and comes to rest in range.
  runFor(3);
  // Read after the glide has run out; where it stops is not fixed, so only the bounds are checked.
  const Point rest = table->getContentOffset();
  EXPECT_GE(rest.y, before.y + kCell.height * 2);
  EXPECT_LE(rest.y, table->maxContainerOffset().y);
}

TEST_F(TableViewTest, PulledPastTheTopItSpringsBack) {
  OpenTable* table = addTable();
  // The table starts at its smallest offset, -750, so pulling down takes it out of range at once.
  drag(viewRow(1), viewRow(1) - Point(0, 100));
  EXPECT_LT(table->getContentOffset().y, table->minContainerOffset().y);
  runFor(2);
  EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());

  table->setBounceable(false);
  drag(viewRow(1), viewRow(1) - Point(0, 100));
  // Without bouncing the offset is held during the drag itself, so no frames need to run before
  // the check.
  EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
}

TEST_F(TableViewTest, HorizontalTablesRunAlongX) {
  // A view 900 wide shows three cells of width 300. The table is not moved to kTableAt because no
  // touch is sent to it.
  OpenTable* table = OpenTable::create(rows, {900, 50});
  table->setDirection(ScrollViewDirection::kHorizontal);
  scene()->addChild(table);
  table->reloadData();
  EXPECT_EQ(table->getContentSize(), Size(kCell.width * 20, kCell.height));
  EXPECT_EQ(table->usedIndices(), range(0, 2));
  EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Point(kCell.width * 2, 0));
  // An offset of -1500 puts 1500 / 300 = 5 first in sight, followed by 6 and 7.
  table->setContentOffset({-kCell.width * 5, 0});
  EXPECT_EQ(table->usedIndices(), range(5, 7));
}

TEST_F(TableViewTest, ButtonsInCellsWorkAndADragFromOneScrollsInstead) {
  Ref<Target> target = Ref<Target>::adopt(new Target());
  rows->withButtons = true;
  rows->buttonTarget = target;
  OpenTable* table = addTable();
  // (350, 275) in the scene, which is (250, 25) within row 1, where the button was placed.
  const Point button = viewRow(1) + Point(100, 0);  // over row 1's button

  tap(button);
  EXPECT_EQ(target->count("pressed"), 1u);

  const Point before = table->getContentOffset();
  drag(button, button + Point(0, 100));
  EXPECT_EQ(target->count("pressed"), 1u) << "a drag is not a press";
  EXPECT_FLOAT_EQ(table->getContentOffset().y - before.y, 100);

  // A drag that stays on the button: it carried the content along, so it is not a press either.
  runFor(3);
  // The glide has to end before this, or it would carry the content away from the top again and
  // the button off the point.
  table->setContentOffset(table->minContainerOffset());
  drag(button, button + Point(0, ScrollView::kDragThreshold * 2), 1);
  EXPECT_EQ(target->count("pressed"), 1u);

  // A table that takes no touches leaves its buttons working.
  runFor(3);
  table->setContentOffset(table->minContainerOffset());
  table->setTouchEnabled(false);
  // Starts the count afresh, so the 1 below can come only from the next tap.
  target->calls.clear();
  tap(viewRow(2) + Point(100, 0));
  EXPECT_EQ(target->count("pressed"), 1u);
}

TEST_F(TableViewTest, AButtonScrolledOutOfSightDoesNotAnswer) {
  Ref<Target> target = Ref<Target>::adopt(new Target());
  rows->withButtons = true;
  rows->buttonTarget = target;
  OpenTable* table = addTable();
  // Half a row down: the top row's button sticks out above the view by half.
  table->setContentOffset(table->minContainerOffset() + Point(0, kCell.height / 2));
  // A point on the view's top edge, level with the buttons. At offset -725 the edge lies at
  // container height 975, in the middle of the top row's button.
  const Point viewTop = kTableAt + Point(kCell.width / 2 + 100, kView.height);
  tap(viewTop + Point(0, 10));  // on the button, above the view
  EXPECT_EQ(target->count("pressed"), 0u);
  // Pressing the same button here shows that the first tap failed because of the view's edge and
  // not because it missed the button.
  tap(viewTop - Point(0, 10));  // on the same button, inside the view
  EXPECT_EQ(target->count("pressed"), 1u);
}

// The shape of the game's own table: its own mapping that flips for top-down, its own scroll handling with a
// cache of the cells that left on either side, and its own first touch, on the base's internals.
class CachingTable : public TableView {
 public:
  static CachingTable* create(Rows* rows) {
    auto* table = createAutoreleased<CachingTable>();
    table->setViewSize(kView);
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->setVerticalFillOrder(TableViewFillOrder::kTopDown);
    return table;
  }
  // When false, onTouchBegan refuses the touch before the base sees it, so no cell is picked.
  bool touchable = true;
  // Cells that left below the first index in use go to "before", those beyond the last to "after".
  // They hold references of their own and are not on the table's free list.
  std::vector<Ref<TableViewCell>> before, after;
  std::set<unsigned> used() const { return indices_; }

  // Empties the cells in use and the caches, and leaves the used indices as they are.
  void clear() {
    for (const Ref<TableViewCell>& cell : cellsUsed_) {
      // Called before reset() and removal, so the delegate sees the cell while it is still
      // attached.
      if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
      cellsFreed_.push_back(cell);
      cell->reset();
      // The list is not changed until the loop is over, and its reference keeps the cell alive
      // while the container lets go of it.
      cell->removeFromParentAndCleanup(true);
    }
    before.clear();
    after.clear();
    // Also drops the cells just moved there, so a later load has to make new ones.
    cellsFreed_.clear();
    cellsUsed_.clear();
  }

 protected:
  // Takes the lower edge of a cell in the container, not any point inside it. Top-down with 20
  // rows, 450 becomes 1000 - 450 - 50 = 500, which is row 10. Callers holding another kind of
  // point have to shift it first.
  int _indexFromOffset(Point offset) override {
    const int count = int(dataSource_->numberOfCellsInTableView(this));
    if (fillOrder_ == TableViewFillOrder::kTopDown) {
      offset.y = getContainer()->getContentSize().height - offset.y - cellSize().height;
    }
    const int idx = __indexFromOffset(offset);
    // Slot 0 and anything below it give row 0, unless the table is empty. Past the last row the
    // answer is -1.
    if (idx <= 0) return count > 0 ? 0 : -1;
    return idx > count - 1 ? -1 : idx;
  }

  void scrollViewDidScroll(ScrollView*) override {
    const unsigned count = dataSource_->numberOfCellsInTableView(this);
    // Leaves before the index arithmetic, since count - 1 on an unsigned zero would wrap round.
    // The delegate is not told either.
    if (count == 0) return;
    if (tableDelegate_) tableDelegate_->scrollViewDidScroll(this);
    const float scale = getContainer()->getScaleY();
    // Negating the offset gives the container position at the view's bottom edge.
    Point offset = -getContentOffset();
    const bool topDown = fillOrder_ == TableViewFillOrder::kTopDown;
    // Moves to the lower edge of the top visible row, as the mapping expects. At offset -250 this
    // is 250 + 250 - 50 = 450, so the start is row 10.
    if (topDown) offset.y += getViewSize().height / scale - cellSize().height;
    auto index = [&](Point at) {
      const int idx = _indexFromOffset(at);
      // No index means past the end, so the last row stands in and both bounds stay valid.
      return idx < 0 ? count - 1 : unsigned(idx);
    };
    const unsigned start = index(offset);
    offset.y += (topDown ? -1 : 1) * getViewSize().height / scale;
    // One view height further on, 450 - 250 = 200 maps to 750 / 50 = 15. The range 10 to 15 thus
    // holds one row more than the five in sight. The trimming that follows works from both ends
    // and relies on the used cells being sorted by index.
    const unsigned end = index(offset);
    while (!cellsUsed_.empty() && cellsUsed_.front()->getIdx() < start) moveOut(cellsUsed_.front(), before);
    while (!cellsUsed_.empty() && cellsUsed_.back()->getIdx() > end) moveOut(cellsUsed_.back(), after);
    for (unsigned idx = start; idx <= end; ++idx) {
      // Only rows without an entry in the used indices are requested, so an index left behind
      // after its cell has gone would keep that row empty.
      if (!indices_.count(idx)) updateCellAtIndex(idx);
    }
  }

  bool onTouchBegan(Touch* touch, Event* event) override {
    if (!isVisible() || !touchable) return false;
    // Calls ScrollView and skips TableView's own handling, which leaves the choice of cell to the
    // code below. It has to run first, so that the count of active touches includes this one.
    const bool claimed = ScrollView::onTouchBegan(touch, event);
    if (activeTouchCount() == 1) {
      Point point = getContainer()->convertToNodeSpace(touch->getLocation());
      // A touch lies inside a cell while the mapping wants a lower edge. For a touch at 475, in
      // row 10, the shift gives 425 and then 1000 - 425 - 50 = 525, row 10; unshifted it would
      // give row 9.
      if (fillOrder_ == TableViewFillOrder::kTopDown) point.y -= cellSize().height;
      const int idx = _indexFromOffset(point);
      // Stored in the base's field, which its touch end uses to report the touch. Null means
      // nothing will be reported.
      touchedCell_ = idx < 0 ? nullptr : cellAtIndex(unsigned(idx));
      if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
    }
    return claimed;
  }

 private:
  void moveOut(TableViewCell* cell, std::vector<Ref<TableViewCell>>& cache) {
    // Keeps the cell alive once the list's reference is erased; the remaining steps still use it.
    Ref<TableViewCell> keep(cell);
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    cache.push_back(keep);
    // Handles just the two ends of the list. A cell from the middle would make this erase the last
    // one instead.
    cellsUsed_.erase(cellsUsed_.begin() + (cell == cellsUsed_.front().get() ? 0 : cellsUsed_.size() - 1));
    // Reads the index before reset() is called on the cell.
    indices_.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) cell->removeFromParentAndCleanup(true);
  }
};

TEST_F(TableViewTest, ASubclassCanReplaceTheMappingTheScrollingAndTheFirstTouch) {
  CachingTable* table = CachingTable::create(rows);
  table->setPosition(kTableAt);
  scene()->addChild(table);
  table->reloadData();
  EXPECT_TRUE(table->used().count(0));
  EXPECT_TRUE(table->used().count(4));

  // Offset -250 once more, for which this class works out rows 10 to 15.
  table->setContentOffset(table->minContainerOffset() + Point(0, kCell.height * 10));
  EXPECT_TRUE(table->used().count(10));
  EXPECT_TRUE(table->used().count(14));
  EXPECT_FALSE(table->used().count(8));
  // Scrolling down pushed out only lower indices, so one cache fills and the other stays empty.
  EXPECT_FALSE(table->before.empty());
  EXPECT_TRUE(table->after.empty());

  // The base's touch end tells the delegate of the cell the subclass picked.
  tap(viewRow(0));
  // View row 0 shows row 10 at this offset.
  EXPECT_EQ(rows->touched, std::vector<unsigned>{10});
  table->touchable = false;
  tap(viewRow(0));
  // Still the one touch from before; the refused tap added none.
  EXPECT_EQ(rows->touched.size(), 1u);

  // Its clear leaves the used indices behind; the reload that follows forgets them and fills the view again.
  table->clear();
  EXPECT_FALSE(table->used().empty());
  rows->asked.clear();
  table->reloadData();
  EXPECT_FALSE(rows->asked.empty());
  // Row 10 heads the view at this offset, so finding its cell shows that the stale indices did not
  // block the refill.
  EXPECT_NE(table->cellAtIndex(10), nullptr);
}

}  // namespace
}  // namespace engine::test
