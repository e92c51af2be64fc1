// The board grid: what a search sees in a cell, the cell queries, gravity with shaking and hit pieces as
// floors, the reports of holes and moves, group search and merging, wrap damage and the fever clear.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/ActiveGroupComponent.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/NetActiveGroupComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using engine::Array;
using engine::Point;
using engine::Ref;

class BoardGrid : public test::BoardTest {
 protected:
  Array* cells(std::initializer_list<std::pair<int, int>> list) {
    Array* points = Array::create();
    for (const auto& [column, row] : list) {
      points->addObject(CCPointValue::create(Point(static_cast<float>(column), static_cast<float>(row))));
    }
    return points;
  }
  int groups() const { return static_cast<int>(board->getActiveGroups()->count()); }
  ActiveGroupComponent* group(int index) const {
    return static_cast<ActiveGroupComponent*>(
        board->getActiveGroups()->objectAtIndex(static_cast<size_t>(index)));
  }
};

TEST_F(BoardGrid, ASearchSeesOnlySettledFruitsAtRestAndUntaken) {
  makeBoard();
  struct Case {
    const char* cell;
    int type;
  };
  for (const Case& c : std::vector<Case>{{"3", 3},
                                         {"3+2", 3},  // a fused tile matches plain fruits of its kind
                                         {"3~", 3},   // shaking does not matter
                                         {"3>", 0},
                                         {"3!", 0},
                                         {"3?", 0},
                                         {"3^", 0},
                                         {"3*", 0},
                                         {"W3", 0},
                                         {"S3", 0}}) {
    SCOPED_TRACE(c.cell);
    board->removeTileAt(0, 0, true);
    draw(std::string(c.cell) + " . . . . . .");
    EXPECT_EQ(board->tileTypeAt(Point(0, 0)), c.type);
  }
  EXPECT_EQ(board->tileTypeAt(Point(1, 0)), 0);
}

TEST_F(BoardGrid, CellQueries) {
  makeBoard();
  draw(R"(
    1 . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    2 . . . . . .
    . W7 3 . . . .)");
  EXPECT_EQ(board->getBottomEmptyRowOfColumn(0), 0);
  EXPECT_EQ(board->getTopEmptyRowOfColumn(0), -1);  // row 7 is taken, whatever lies below
  EXPECT_EQ(board->getTopEmptyRowOfColumn(1), 1);
  EXPECT_EQ(board->getTopEmptyRowOfColumn(4), 0);
  EXPECT_EQ(board->getEmptyTile(), 56 - 4);
  Ref<Array> fruits = Array::create();
  board->getEntities(kCategoryFruit, fruits);
  ASSERT_EQ(fruits->count(), 3u);
  EXPECT_EQ(static_cast<GameEntity*>(fruits->objectAtIndex(0))->entityId, 3u);  // row 0 first
  EXPECT_EQ(static_cast<GameEntity*>(fruits->objectAtIndex(2))->entityId, 1u);

  engine::test::ExpectLogged outside("tileAt:col out index");
  EXPECT_EQ(board->tileAt(7, 0), nullptr);
}

TEST_F(BoardGrid, ShakingAndHitPiecesHoldUpWhatIsAbove) {
  makeBoard();
  goOnline();
  draw(R"(
    6 . . . . . .
    5 . . . . . .
    . . . . . . .
    4! . . . . . .
    3~ . . . . . .
    2 . . . . . .
    . . . . . . .
    1 . . . . . .)");
  board->removeHoles(cells({{0, 1}}));
  // The cells are taken at once; the moves, of length 0, end on the next frame.
  EXPECT_BOARD(board, R"(
    . . . . . . .
    6^ . . . . . .
    5^ . . . . . .
    4! . . . . . .
    3~ . . . . . .
    . . . . . . .
    2^ . . . . . .
    1 . . . . . .)");
  step();
  EXPECT_BOARD(board, R"(
    . . . . . . .
    6 . . . . . .
    5 . . . . . .
    4! . . . . . .
    3~ . . . . . .
    . . . . . . .
    2 . . . . . .
    1 . . . . . .)");
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "server.sendRemoveEntities 2: (0,1)",
                         "server.sendUpdateEntitiesPosition (0,2) (0,1) (0,6) (0,5) (0,7) (0,6)"}));
}

TEST_F(BoardGrid, MovesAreReportedEvenWhenNothingFell) {
  makeBoard();
  draw("1 . . . . . .");
  board->downHoles(cells({{3, 0}}));
  EXPECT_TRUE(reports.empty());  // offline: nothing goes out
  goOnline();
  board->downHoles(cells({{3, 0}}));
  EXPECT_EQ(reports, std::vector<std::string>{"server.sendUpdateEntitiesPosition"});
}

TEST_F(BoardGrid, APieceThatFellLooksForItsGroupWhenItArrives) {
  makeBoard();
  draw(R"(
    2 . . . . . .
    1 . . . . . .
    . 1 1 . . . .)");
  board->removeHoles(cells({{0, 0}}));
  EXPECT_EQ(groups(), 0);  // a fall ends on the next frame
  step();
  EXPECT_BOARD(board, R"(
    2 . . . . . .
    1~ 1~ 1~ . . . .)");
  EXPECT_EQ(groups(), 1);
}

TEST_F(BoardGrid, AWholeBoardSearchStartsEveryGroupItFinds) {
  makeBoard();
  draw(R"(
    6~ 6 6 . . . .
    2 2 2* 5 5 5^ .
    1 1 1+2 3 3! 3 .)");
  EXPECT_EQ(board->checkActiveStatus(), 1);
  EXPECT_BOARD(board, R"(
    6~ 6~ 6~ . . . .
    2 2 2* 5 5 5^ .
    1~ 1~ 1+2~ 3 3! 3 .)");
  ASSERT_EQ(groups(), 2);
  EXPECT_EQ(group(0)->getGroupEntityId(), 1);  // from the bottom row up
  EXPECT_EQ(board->checkActiveStatus(), 1);    // found again, but no group starts twice
  EXPECT_EQ(groups(), 2);
}

// The mirror never searches; a plain board asked to search all the same makes its groups through its
// factory, and without one it makes none.
TEST_F(BoardGrid, APlainBoardMakesItsGroupsThroughItsFactoryOrNone) {
  makeBoard(test::BoardKind::kMirror);
  draw("1 1 1 . . . .");
  {
    engine::test::ExpectLogged noFactory("createAcitveGroup delegate can't be null");
    EXPECT_EQ(board->checkActiveStatus(), 1);
  }
  EXPECT_EQ(groups(), 0);
  board->groupFactory = [] { return engine::createAutoreleased<NetActiveGroupComponent>(); };
  board->checkActiveStatus();
  ASSERT_EQ(groups(), 1);
  EXPECT_EQ(group(0)->getTiles()->count(), 3u);
}

// A soil rise ends with a whole-board search, and a fruit it lifted may come to rest beside a group that
// started shaking while it was still moving. The group takes the fruit in; a second group over the same
// fruits would clear them twice, the second time taking the fruit that had fallen into a cleared cell, and
// tell the opponent's mirror to remove pieces it no longer holds.
TEST_F(BoardGrid, AWholeBoardSearchGrowsTheShakingGroupThatAFoundPathRunsThrough) {
  makeBoard();
  goOnline();
  for (const bool fromOneCell : {false, true}) {
    SCOPED_TRACE(fromOneCell ? "searched from a cell" : "searched over the board");
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 8; ++row) board->removeTileAt(column, row, true);
    }
    reports.clear();
    draw(R"(
      . . 2 . . . .
      . 1 1 1 . . .)");
    board->checkActiveStatus();
    ASSERT_EQ(groups(), 1);
    draw("1 . . . . . .");
    EXPECT_EQ(fromOneCell ? board->checkActiveStatus(0, 0) : board->checkActiveStatus(), 1);
    ASSERT_EQ(groups(), 1);
    EXPECT_EQ(group(0)->getTiles()->count(), 4u);
    settle();
    EXPECT_BOARD(board, ". . 2 1+1 . . .");
    std::vector<std::string> removals;
    for (const std::string& report : reports) {
      if (report.starts_with("server.sendRemoveEntities")) removals.push_back(report);
    }
    EXPECT_EQ(removals, std::vector<std::string>{"server.sendRemoveEntities 1: (0,0) (1,0) (2,0) (3,0)"});
  }
}

// A shaking fruit taken off the board (by a skill, say) still names the cell it left; a group found through
// that cell later is a group of its own, not the shaking one's, and clears.
TEST_F(BoardGrid, ACellThatAShakingGroupLostHoldsNoFruitOfThatGroup) {
  makeBoard();
  draw("1 1 1 . . . .");
  board->checkActiveStatus();
  board->removeTileAt(0, 0, true);
  draw(R"(
    2 . . . . . .
    2 . . . . . .
    2 . . . . . .)");
  board->checkActiveStatus();
  EXPECT_EQ(groups(), 2);
  settle();
  EXPECT_BOARD(board, ". . . . . . .");
}

TEST_F(BoardGrid, AFruitBetweenTwoShakingGroupsOfItsKindMergesThemAndTheShakeStartsOver) {
  makeBoard();
  draw("1 1 1 . 1 1 1");
  board->checkActiveStatus();
  ASSERT_EQ(groups(), 2);
  wait(0.5f);
  draw(". . . 1 . . .");
  board->checkActiveStatusAroundCell(3, 0);
  ASSERT_EQ(groups(), 1);
  EXPECT_EQ(group(0)->getTiles()->count(), 7u);
  EXPECT_BOARD(board, "1~ 1~ 1~ 1~ 1~ 1~ 1~");
  wait(0.5f);  // past the first groups' time
  EXPECT_EQ(group(0)->getActiveState(), ActiveGroupComponent::kActiveShaking);
  settle();
  EXPECT_BOARD(board, ". . . . . . 1+5");
}

TEST_F(BoardGrid, AWrapLosesAHitPointPerClearedFruitBesideItAndBreaksAtOne) {
  makeBoard();
  goOnline();
  draw(R"(
    W7:3 1 . . . . .
    1    1 . . . . .)");
  board->checkActiveStatus();
  settle();
  EXPECT_BOARD(board, "W7 . . . . . .");  // two fruits beside it; it fell into the hole below
  reports.clear();

  draw(". 3 3 3 . . .");
  board->checkActiveStatus();
  settle();
  EXPECT_BOARD(board, ". . . . . . .");
  EXPECT_EQ(reports[0], "server.sendRemoveEntities 1: (1,0) (2,0) (3,0)");
  EXPECT_EQ(reports[1], "server.sendUnPackEntities {innerId=0 column=0 row=0 funcationalId=0 category=1}");
}

TEST_F(BoardGrid, ABrokenWrapReleasesItsFruitWhichLooksForItsGroup) {
  makeBoard();
  draw(R"(
    2     . . . . . .
    2     . . . . . .
    W7(2) 3 3 3 . . .)");
  board->checkActiveStatus();
  wait(0.8f + test::StandInTileEffect::kDisappearTime + 0.05f);
  EXPECT_BOARD(board, R"(
    2~ . . . . . .
    2~ . . . . . .
    2~ . . . . . .)");
  settle();
  EXPECT_BOARD(board, ". . . . . . .");
}

TEST_F(BoardGrid, InFeverAClearTakesItsSettledNeighboursButNoItem) {
  makeBoard();
  goOnline();
  world->fever = true;
  draw(R"(
    5+1 W7:3 S21 . . . .
    1   1    1   7~ I9(4) . .)");
  board->checkActiveStatus();
  settle();
  EXPECT_BOARD(board, ". . . 7~ I9(4) . .");
  ASSERT_EQ(test::StandInFunctional::runs().size(), 1u);
  EXPECT_EQ(test::StandInFunctional::runs()[0]->entityId, 5u);
  EXPECT_EQ(reports[0], "server.sendRemoveEntities 1: (0,0) (1,0) (2,0)");
  EXPECT_EQ(reports[1], "server.sendRemoveEntities 2: (0,1) (1,1) (2,1)");
}

}  // namespace
}  // namespace kz
