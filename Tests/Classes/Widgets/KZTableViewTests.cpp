// The game's table view: two side caches that give rows their own old cells back, its own scroll handling
// and index mapping, the touch switch, and an engine reuse queue that stays empty.

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Widgets/KZTableView.h"
#include "Classes/Widgets/LevelWidget.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelBMFont.h"
#include "Tests/Classes/Widgets/WidgetTest.h"

namespace kz::test {
namespace {

// Three rows of 100 fill the 300 high view exactly. Row 3 begins right on the view's edge and
// still counts as shown, so the tests expect four cells, not three, after a layout.
constexpr float kRow = 100;
const engine::Size kView(200, 300);

// Rows that take a cached cell first, as the settings and item lists do, and remember who got what.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  explicit Rows(unsigned count) : count(count) {}
  engine::Size cellSizeForTable(engine::TableView*) override { return {kView.width, kRow}; }
  unsigned numberOfCellsInTableView(engine::TableView*) override { return count; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override {
    // The cache is asked first, so made counts only the requests it could not meet. The cast holds
    // because these tests hand this source to nothing but a KZTableView.
    engine::TableViewCell* cell = static_cast<KZTableView*>(table)->getCachedCell();
    if (!cell) {
      cell = engine::TableViewCell::create();
      ++made;
    }
    // Every hand-out is noted, reused cells included, so back() is the cell a row got last. The
    // pointers are plain and keep no cell alive; they serve to compare identity.
    served[idx].push_back(cell);
    return cell;
  }
  void tableCellTouched(engine::TableView*, engine::TableViewCell*) override { ++touched; }
  void tableCellHighlight(engine::TableView*, engine::TableViewCell*) override { ++highlighted; }

  unsigned count;
  int made = 0, touched = 0, highlighted = 0;
  std::map<unsigned, std::vector<engine::TableViewCell*>> served;
};

class KZTableViewTest : public WidgetTest {
 protected:
  // A top-down table at the scene's origin: rows 0 to 2 and the edge of row 3 in sight.
  KZTableView* table(Rows& rows) {
    KZTableView* made = KZTableView::create(&rows, kView);
    made->setDelegate(&rows);
    // Set ahead of the reload, so that the rows are laid out from the top, with row 0 highest.
    made->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
    scene()->addChild(made);
    made->reloadData();
    step();
    return made;
  }
  // Scrolls the content by whole rows: positive shows later rows.
  void scrollRows(KZTableView* made, float rows) {
    // Adding to y lifts the content, and in a top-down table later rows hang below. A value of 2
    // adds 200 and changes the view from rows 0 to 3 to rows 2 to 5. The offset is set directly,
    // without any touch.
    made->setContentOffset(made->getContentOffset() + engine::Point(0, rows * kRow));
  }
  // Begins and ends at one point with no move between, so it can select but not drag. At (50, 250)
  // it hits row 0, which fills y 200 to 300 while the table is unscrolled.
  void tap(engine::Point where) {
    director().getTouchDispatcher()->touchBegan(1, where);
    director().getTouchDispatcher()->touchEnded(1, where);
  }
};

// An empty source must survive both a scroll and a tap: no cell is requested, and neither delegate
// call is made.
TEST_F(KZTableViewTest, NoCellsNoScrollingAndNoSelection) {
  Rows rows(0);
  KZTableView* made = table(rows);
  scrollRows(made, 1);
  tap(engine::Point(50, 250));
  EXPECT_EQ(rows.made, 0);
  EXPECT_EQ(rows.highlighted, 0);
  EXPECT_EQ(rows.touched, 0);
}

TEST_F(KZTableViewTest, TheFirstHandlingLooksBackwardAndNothingIsCachedYet) {
  Rows rows(10);
  KZTableView* made = table(rows);
  EXPECT_EQ(made->getRecycleDirection(), KZTableView::kRecycleBefore);
  // Nothing has left the view yet, so the side that this direction serves has no cell to give.
  EXPECT_EQ(made->getCachedCell(), nullptr);
  for (unsigned idx = 0; idx < 4; ++idx) EXPECT_NE(made->cellAtIndex(idx), nullptr) << idx;
  EXPECT_EQ(made->cellAtIndex(4), nullptr);
}

TEST_F(KZTableViewTest, ScrollingOnFilesLeavingCellsBeforeAndServesTheAfterSide) {
  Rows rows(10);
  KZTableView* made = table(rows);
  // Kept as a baseline, so the check below counts only the cells that scrolling adds.
  const int shown = rows.made;
  scrollRows(made, 2);
  EXPECT_EQ(made->getRecycleDirection(), KZTableView::kRecycleAfter);
  // Rows 0 and 1 left on the low side; the new rows 4 and 5 found no cell after the range.
  EXPECT_EQ(rows.made, shown + 2);
  // Two cells are cached by now, but on the other side. A lookup follows the current direction and
  // does not fall back to them.
  EXPECT_EQ(made->getCachedCell(), nullptr);
}

TEST_F(KZTableViewTest, RowsUncoveredTogetherOnTheLowSideGetTheirOwnCellsBack) {
  Rows rows(10);
  KZTableView* made = table(rows);
  // Noted before any scrolling, since served gets a new entry each time a row is handed out again.
  engine::TableViewCell* row0 = rows.served[0].back();
  engine::TableViewCell* row1 = rows.served[1].back();
  scrollRows(made, 2);
  // Both rows come back in one jump, so the order of the cache matters: handing the two cells out
  // the wrong way round would fail the checks below.
  scrollRows(made, -2);
  EXPECT_EQ(made->getRecycleDirection(), KZTableView::kRecycleBefore);
  EXPECT_EQ(rows.served[0].back(), row0);
  EXPECT_EQ(rows.served[1].back(), row1);
  // served proves what the source was given; cellAtIndex proves that the table also placed it at
  // that index.
  EXPECT_EQ(made->cellAtIndex(0), row0);
  EXPECT_EQ(made->cellAtIndex(1), row1);
}

TEST_F(KZTableViewTest, AnUntouchableTableIsNeitherDraggedNorHighlighted) {
  Rows rows(10);
  KZTableView* made = table(rows);
  made->setTouchable(false);
  const engine::Point before = made->getContentOffset();
  engine::TouchDispatcher* touches = director().getTouchDispatcher();
  touches->touchBegan(1, engine::Point(50, 150));
  // A move of 100 points, a whole row, which is ample for a drag if the table listened to it.
  touches->touchMoved(1, engine::Point(50, 250));
  touches->touchEnded(1, engine::Point(50, 250));
  step();
  EXPECT_EQ(made->getContentOffset(), before);
  EXPECT_EQ(rows.highlighted, 0);

  // The counter-check: the same table now answers a tap once, so the zero above comes from the
  // switch and not from a touch that missed.
  made->setTouchable(true);
  tap(engine::Point(50, 250));
  EXPECT_EQ(rows.highlighted, 1);
  EXPECT_EQ(rows.touched, 1);
}

TEST_F(KZTableViewTest, ClearAndReloadGiveFreshCellsAndTheEngineQueueStaysEmpty) {
  Rows rows(10);
  KZTableView* made = table(rows);
  scrollRows(made, 2);
  made->reloadData();
  // Asked after cells have left the view and after a reload, the two moments at which an engine
  // queue could have been filled.
  EXPECT_EQ(made->dequeueCell(), nullptr);

  engine::TableViewCell* shown = made->cellAtIndex(3);
  ASSERT_NE(shown, nullptr);
  // Row 3 had a cell just before, so the null that follows is the work of clear.
  made->clear();
  EXPECT_EQ(made->cellAtIndex(3), nullptr);
  const int madeBefore = rows.made;
  made->reloadData();
  // Exactly four new cells for the four rows in sight: had any cell outlived clear in a cache, the
  // source would have made fewer.
  EXPECT_EQ(rows.made, madeBefore + 4);
  EXPECT_EQ(made->getCachedCell(), nullptr);
  EXPECT_EQ(made->dequeueCell(), nullptr);
}

TEST_F(WidgetTest, TheLevelWidgetShowsItsLevel) {
  useOwnResources();
  write("ccb/Fonts/Test.fnt", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>size</key><real>24</real></dict></plist>
)");
  write("ccb/UI/Badge.ccbi", R"(<layout>
  <Layer class="LevelWidget" size="80,80"><LabelBMFont tag="101" font="ccb/Fonts/Test.fnt" text="1"/></Layer>
</layout>
)");
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  // Registered before the layout is read, because the reader finds the loader by the class name in
  // the file.
  library->registerNodeLoader<LevelWidgetLoader>("LevelWidget");
  auto* widget = dynamic_cast<LevelWidget*>(
      engine::LayoutReader::create(library)->readNodeGraphFromFile("ccb/UI/Badge.ccbi"));
  ASSERT_NE(widget, nullptr);
  widget->setLevel(12);
  // The layout starts the label at "1", so "12" can only come from setLevel reaching the child
  // with tag 101.
  EXPECT_EQ(static_cast<engine::LabelBMFont*>(widget->getChildByTag(101))->getString(), "12");
}

}  // namespace
}  // namespace kz::test
