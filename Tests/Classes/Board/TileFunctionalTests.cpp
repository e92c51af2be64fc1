// The tile functionals on small boards drawn in text: what each takes (targeted, and hit where it hits), what
// is left once its result is removed, the fire burning down over time, the area rules, and the ways a
// functional must not go wrong (an unknown id, remove-column without a target, a fire outliving its board).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalDelegate.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Components/Functionals/FunctionalFire.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/Functionals/FunctionalRule.h"
#include "Classes/Components/Functionals/SingleFunctionalComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using engine::Ref;
using test::BoardKind;
namespace data = functional_data;

// A fire step that halves exactly, so that the kept remainder is exact.
constexpr float kStep = 0.25f;

// The three boards are text with row 0 as the last line. In a cell, * marks a tile that is
// targeted, ! one that is hit, ~ one that shakes, and a + with a number a special fruit. column
// and row name the acting cell, which has to match where the acting tile is drawn in before.
struct TileCase {
  const char* name;
  int functional;
  int column, row;
  const char* before;
  const char* taken;
  const char* after;
};

// Tests either pass a table to runCases or draw a board themselves and drive a functional from
// make(). Both ways use the fixture's board and kind, so makeBoard has to come first.
class TileFunctionals : public test::BoardTest {
 protected:
  void runCases(const std::vector<TileCase>& cases, BoardKind boardKind);
  // An id the factory does not know comes back as null and is passed on unwired, so callers that
  // can get one have to check. For the others, the computer flag follows the kind of board the
  // fixture made, which is what decides how a fire burns.
  Ref<FunctionalBase> make(int id) {
    Ref<FunctionalBase> functional(FunctionalFactory::sharedFunctionalFactory()->createFunctional(id));
    if (functional) {
      functional->setBoard(board);
      functional->setComputerBoard(kind == BoardKind::kComputer);
    }
    return functional;
  }
  // Goes over all 7 x 8 cells, the empty ones included, so that one board can serve a whole table
  // of cases.
  void clearBoard() {
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 8; ++row) board->removeTileAt(column, row, true);
    }
  }
};

// The acting tile is the functional's own; its component, not the functional, takes it off the board.
TEST_F(TileFunctionals, EachTakesItsAreaAndLeavesTheRestStanding) {
  // In the after boards the tiles above a hole have already dropped. In the cross case the tile at
  // (1,0) is taken, so the acting 1+4 falls from row 1 to row 0, while the 3 and the 2 beside it
  // were outside the cross and stay.
  const std::vector<TileCase> cases = {
      {"explode: the 3 x 3 around it", kFunctionalExplode, 1, 0,
       "2 3 4 5 . . .\n"
       "3 1+1 2 4 . . .",
       "2*! 3*! 4*! 5 . . .\n"
       "3*! 1+1 2*! 4 . . .",
       ". . . 5 . . .\n"
       ". 1+1 . 4 . . ."},
      {"explode in a corner", kFunctionalExplode, 0, 0,
       "2 3 4 . . . .\n"
       "1+1 2 3 . . . .",
       "2*! 3*! 4 . . . .\n"
       "1+1 2*! 3 . . . .",
       ". . 4 . . . .\n"
       "1+1 . 3 . . . ."},
      {"cross: its row and its column", kFunctionalCross, 1, 1,
       ". 5 . . . . .\n"
       "2 1+4 3 4 . . .\n"
       "3 4 2 . . . .",
       ". 5*! . . . . .\n"
       "2*! 1+4 3*! 4*! . . .\n"
       "3 4*! 2 . . . .",
       ". . . . . . .\n"
       ". . . . . . .\n"
       "3 1+4 2 . . . ."},
      {"three-wide cross", kFunctionalCross3, 3, 2,
       "2 2 2 2 2 2 2\n"
       "2 2 2 2 2 2 2\n"
       "2 2 2 1+5 2 2 2\n"
       "2 2 2 2 2 2 2\n"
       "2 2 2 2 2 2 2",
       "2 2 2*! 2*! 2*! 2 2\n"
       "2*! 2*! 2*! 2*! 2*! 2*! 2*!\n"
       "2*! 2*! 2*! 1+5 2*! 2*! 2*!\n"
       "2*! 2*! 2*! 2*! 2*! 2*! 2*!\n"
       "2 2 2*! 2*! 2*! 2 2",
       // What stood above fell onto the bottom row, where the fours left at each side start to shake.
       "2~ 2~ . . . 2~ 2~\n"
       "2~ 2~ . 1+5 . 2~ 2~"},
      {"remove-row: row 0, whatever the cell; a special in it is taken, not run", kFunctionalRemoveRow, 3, 5,
       "4 . . . . . .\n"
       "3 2 . . . . .\n"
       "2 3+4 4 5 2 3 4",
       "4 . . . . . .\n"
       "3 2 . . . . .\n"
       "2* 3+4* 4* 5* 2* 3* 4*",
       ". . . . . . .\n"
       "4 . . . . . .\n"
       "3 2 . . . . ."},
      {"detonate: every special fruit, each running its own", kFunctionalDetonate, 6, 0,
       "2 3+2 . . . . .\n"
       "1+1 2 4+4 . . . 5",
       "2 3+2*! . . . . .\n"
       "1+1*! 2 4+4*! . . . 5",
       ". . . . . . .\n"
       "2 2 . . . . 5"},
  };
  runCases(cases, BoardKind::kPlayer);
}

// No update() is needed here: every tile of the fire's area is targeted and hit when execWithData
// returns. The area is the acting column below the tile, plus one column to each side in rows 1
// and 0. With those gone, 1+2 drops from row 4 to row 0 and the two tiles left in columns 1 and 3
// drop by two rows.
TEST_F(TileFunctionals, OnTheComputersBoardTheFireTakesAllAtOnce) {
  const std::vector<TileCase> cases = {
      {"fire on the computer's board, at once", kFunctionalFire, 2, 4,
       ". . 1+2 . . . .\n"
       ". 2 3 4 . . .\n"
       ". 2 3 4 . . .\n"
       "5 2 3 4 5 . .\n"
       "5 2 3 4 5 . .",
       ". . 1+2 . . . .\n"
       ". 2 3*! 4 . . .\n"
       ". 2 3*! 4 . . .\n"
       "5 2*! 3*! 4*! 5 . .\n"
       "5 2*! 3*! 4*! 5 . .",
       "5 2 . 4 5 . .\n"
       "5 2 1+2 4 5 . ."},
  };
  runCases(cases, BoardKind::kComputer);
}

// Makes one board for the whole table, then takes each case through the same steps: draw, execute,
// compare what is marked, remove, let the board settle, compare what is left.
void TileFunctionals::runCases(const std::vector<TileCase>& cases, BoardKind boardKind) {
  makeBoard(boardKind);
  for (const TileCase& tile : cases) {
    SCOPED_TRACE(tile.name);
    clearBoard();
    test::StandInFunctional::runs().clear();
    draw(tile.before);
    Ref<FunctionalBase> functional = make(tile.functional);
    ASSERT_TRUE(functional);
    functional->execWithData(data::cellData(tile.column, tile.row, 0));
    // The detonate case draws three special fruits, 3+2, 1+1 and 4+4, hence three runs. Its taken
    // text is never compared.
    if (tile.functional == kFunctionalDetonate) {
      // Detonate removes within the call; what it ran is what it took.
      EXPECT_EQ(test::StandInFunctional::runs().size(), 3u);
    } else {
      // The marks have to be read before removeResult, which takes the marked tiles off the board.
      EXPECT_BOARD(board, tile.taken);
      // Only detonate runs what it takes: no other case holds a special in its area.
      EXPECT_TRUE(test::StandInFunctional::runs().empty());
      functional->removeResult();
    }
    // The tiles above the holes need frames to drop before the board matches the after text.
    wait(0.1f);
    EXPECT_BOARD(board, tile.after);
  }
}

// The special 3+4 at (1,1) lies within the 3 x 3 around (0,0). Its own functional has run once
// execWithData returns, without waiting for removeResult, and it is told its own cell, not the
// cell of the explosion.
TEST_F(TileFunctionals, SpecialTilesAmongTheTakenRunTheirOwnFunctional) {
  makeBoard();
  draw(
      "2 3+4 . . . . .\n"
      "1+1 2 4 . . . .");
  Ref<FunctionalBase> explode = make(kFunctionalExplode);
  explode->execWithData(data::cellData(0, 0, 7));
  ASSERT_EQ(test::StandInFunctional::runs().size(), 1u);
  EXPECT_EQ(test::StandInFunctional::runs()[0]->column, 1);
  EXPECT_EQ(test::StandInFunctional::runs()[0]->row, 1);
}

TEST_F(TileFunctionals, FireBurnsDownOneRowPerStepAndHitsTheRestAtTheBottom) {
  makeBoard();
  // With steps of 0.25 seconds the amounts passed to update() below are exact in floating point:
  // 2.5 steps are 0.625 seconds.
  KZConfig::gameConfig.FireDownTileDarkDuration = kStep;
  draw(
      ". . . 1+2 . . .\n"
      ". . . 3 . . .\n"
      ". . . 3 . . .\n"
      ". . 2 3 4 . .\n"
      ". . 2 3 4 . .");
  // The recorder listens before the fire starts, so that the effect of the first row is caught
  // too.
  auto effects =
      test::BusRecorder::listen({kMsgPlaySpecialEffect}, CCMessageManager::defaultManager()->getBusObject());
  auto* fire = static_cast<FunctionalFire*>(make(kFunctionalFire).get());
  Ref<FunctionalBase> keep(fire);
  fire->execWithData(data::cellData(3, 4, 0));
  // Everything is taken at once, nothing is hit yet.
  EXPECT_BOARD(board,
               ". . . 1+2 . . .\n"
               ". . . 3* . . .\n"
               ". . . 3* . . .\n"
               ". . 2* 3* 4* . .\n"
               ". . 2* 3* 4* . .");
  // A frame of two and a half steps advances two rows and keeps the half.
  fire->update(2.5f * kStep);
  // Two whole steps have hit rows 3 and 2. The remaining 0.125 seconds are not enough for row 1,
  // though its tiles were targeted from the start.
  EXPECT_BOARD(board,
               ". . . 1+2 . . .\n"
               ". . . 3*! . . .\n"
               ". . . 3*! . . .\n"
               ". . 2* 3* 4* . .\n"
               ". . 2* 3* 4* . .");
  EXPECT_TRUE(fire->isBurning());
  // The 0.125 seconds kept from before and these 0.375 make exactly two steps, which reach rows 1
  // and 0. If the remainder were dropped, only one step would be due and the fire would not get to
  // the bottom.
  fire->update(1.5f * kStep);
  EXPECT_BOARD(board,
               ". . . 1+2 . . .\n"
               ". . . 3*! . . .\n"
               ". . . 3*! . . .\n"
               ". . 2*! 3*! 4*! . .\n"
               ". . 2*! 3*! 4*! . .");
  EXPECT_FALSE(fire->isBurning());
  // Effect 24 in the rows it reached above the bottom: 3, 2 and 1.
  std::vector<int> rows;
  // Recording ends before the list is walked. The messages already heard stay in it.
  effects->stop();
  for (const auto& message : effects->messages) {
    auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
    ASSERT_TRUE(payload);
    EXPECT_EQ(data::intFor(payload, "effectId"), kSpecialEffectFireStep);
    EXPECT_EQ(data::intFor(payload, "column"), 3);
    rows.push_back(data::intFor(payload, "row"));
  }
  // One effect for each row on the way down and none for row 0, where the fire ends.
  EXPECT_EQ(rows, (std::vector<int>{3, 2, 1}));
}

TEST_F(TileFunctionals, AFireStopsWhenItsComponentIsTornDown) {
  makeBoard();
  // The step is long enough that no row is due between execWithData and cleanup, since no frame is
  // run in between.
  KZConfig::gameConfig.FireDownTileDarkDuration = kStep;
  draw(
      ". . 1+2 . . . .\n"
      ". . 3 . . . .\n"
      ". . 3 . . . .");
  Ref<FunctionalBase> fire = make(kFunctionalFire);
  Ref<SingleFunctionalComponent> component(engine::createAutoreleased<SingleFunctionalComponent>());
  // This ties the fire to the component, whose cleanup then has to stop it.
  component->setFunctional(fire);
  fire->execWithData(data::cellData(2, 2, 0));
  // Shows that the fire did start. Without this, the check after cleanup would also pass for a
  // fire that never burned.
  ASSERT_TRUE(static_cast<FunctionalFire*>(fire.get())->isBurning());
  component->cleanup();
  EXPECT_FALSE(static_cast<FunctionalFire*>(fire.get())->isBurning());
  // The board goes; a timer left running would now read it.
  clearBoard();
  // cleanup comes first, while the board is still whole, and only then does the fixture give up
  // its reference.
  board->cleanup();
  board.reset();
  // One second is four fire steps, more than the two rows below the acting tile would need, so a
  // timer still running would be due within this wait.
  wait(1.0f);
}

TEST_F(TileFunctionals, AFireStopsWhenItsBoardIsTornDownFirst) {
  // The fire's tile has left the board and its component is still held elsewhere; the battle ends and the
  // board goes first.
  makeBoard();
  // Nothing but the board can end the fire in this test: the functional is given to no component.
  KZConfig::gameConfig.FireDownTileDarkDuration = kStep;
  draw(
      ". . 1+2 . . . .\n"
      ". . 3 . . . .\n"
      ". . 3 . . . .");
  Ref<FunctionalBase> fire = make(kFunctionalFire);
  fire->execWithData(data::cellData(2, 2, 0));
  ASSERT_TRUE(static_cast<FunctionalFire*>(fire.get())->isBurning());
  clearBoard();
  // The fire has to be told by the board itself. The check follows directly, before the fixture's
  // reference goes, so it is the cleanup that stops the burning and not the end of the board's
  // life.
  board->cleanup();
  EXPECT_FALSE(static_cast<FunctionalFire*>(fire.get())->isBurning());
  board.reset();
  wait(1.0f);
}

TEST_F(TileFunctionals, RemoveColumnTakesTheTargetsColumnAndWithoutOneNothing) {
  makeBoard();
  draw(
      "2 . . . . . 4\n"
      "2 3 . . . . 4");
  Ref<FunctionalBase> column = make(kFunctionalRemoveColumn);
  // The data has no "target" entry, and the acting cell is not used in its place: column 0 stays
  // as it was.
  column->execWithData(data::cellData(0, 0, 0));
  EXPECT_BOARD(board,
               "2 . . . . . 4\n"
               "2 3 . . . . 4");
  // Removing an empty result has to leave the board alone, which the next comparison shows, as
  // every tile is still there.
  column->removeResult();

  Ref<engine::Dictionary> target(data::cellData(0, 0, 0));
  // Only the x of the target counts, and its fraction is cut off: 6.9 means column 6. The y of 2
  // lies above both tiles of that column and makes no difference.
  target->setObject(CCPointValue::create(engine::Point(6.9f, 2.0f)), "target");
  column->execWithData(target);
  EXPECT_BOARD(board,
               "2 . . . . . 4*\n"
               "2 3 . . . . 4*");
  // Takes the two fours away and leaves the functional ready to be used again with a new target.
  column->removeResult();
  wait(0.1f);
  EXPECT_BOARD(board,
               "2 . . . . . .\n"
               "2 3 . . . . .");

  // The columns run from 0 to 6, so 7.0 is the first value past the right edge. It has to take
  // nothing, not fall back to column 6. Setting the same key replaces the earlier target.
  target->setObject(CCPointValue::create(engine::Point(7.0f, 0.0f)), "target");
  column->execWithData(target);
  EXPECT_BOARD(board,
               "2 . . . . . .\n"
               "2 3 . . . . .");
}

TEST_F(TileFunctionals, FruitKindTakesEveryTileOfTheGivenCategory) {
  makeBoard();
  draw(
      "S21 2 . . . . .\n"
      "1+3 W101 3 . . . .");
  Ref<FunctionalBase> kinds = make(kFunctionalFruitComp);
  kinds->execWithData(data::cellData(0, 0, 0));
  // No kind in the data: nothing.
  EXPECT_BOARD(board,
               "S21 2 . . . . .\n"
               "1+3 W101 3 . . . .");
  auto* fruits = data::cellData(0, 0, 0);
  // The category goes in as "kindEntityId". For kCategoryFruit the plain fruits 2 and 3 are taken,
  // while S21, W101 and the acting 1+3 stay unmarked.
  data::setInt(fruits, "kindEntityId", kCategoryFruit);
  kinds->execWithData(fruits);
  EXPECT_BOARD(board,
               "S21 2*! . . . . .\n"
               "1+3 W101 3*! . . . .");
}

TEST_F(TileFunctionals, AnUnknownIdMakesNoFunctional) {
  // Some of these ids lie between or near ids in use, so the factory has to answer null for a gap
  // as well as for a number far out.
  for (int id : {0, 6, 99, 111}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(FunctionalFactory::sharedFunctionalFactory()->createFunctional(id), nullptr);
  }
  // The skill functionals are made by a method of their own, which does not know the tile
  // functionals' ids.
  EXPECT_EQ(FunctionalFactory::sharedFunctionalFactory()->createSkillFunctional(kFunctionalExplode), nullptr);
}

// Holds whole numbers only. The points rule needs a list as well, which its test adds to the
// dictionary afterwards.
engine::Dictionary* rule(std::initializer_list<std::pair<const char*, int>> values) {
  auto* rule = engine::Dictionary::create();
  for (const auto& [key, value] : values) data::setInt(rule, key, value);
  return rule;
}

// The rules are plain pointers, so a case does not keep its dictionaries alive. They are applied
// in the order of the vector, from the acting cell in column and row.
struct RuleCase {
  const char* name;
  std::vector<engine::Dictionary*> rules;
  int column, row;
  const char* taken;
};

TEST_F(TileFunctionals, AreaRules) {
  auto* points = rule({{"type", FunctionalRule::kRulePoints}});
  auto* cells = engine::Array::create();
  // These are cells of the board, not offsets from the acting cell. With (3,3) acting, the first
  // point is the acting cell itself and the second lies past the last column. The third is cut to
  // whole numbers, so (0.9, 1.5) takes (0,1).
  for (engine::Point point : {engine::Point(3, 3), engine::Point(7, 2), engine::Point(0.9f, 1.5f)}) {
    cells->addObject(CCPointValue::create(point));
  }
  points->setObject(cells, "points");
  // Outside the points rule, column and row are offsets from the acting cell. The rectangle at
  // (0,1) with offsets of -1 and a size of 3 covers columns -1 to 1 and rows 0 to 2. Column -1 is
  // off the board and the acting cell is left out, so five tiles are taken. The columns rule from
  // column 4 with offset 1 and width 2 takes columns 5 and 6. The bands at (5,2) take row 2 and
  // column 5, but not the cell where they cross.
  const std::vector<RuleCase> cases = {
      {"points: off the board and the acting cell are skipped",
       {points},
       3,
       3,
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       "1 1 1 1 1 1 1\n"
       "1 1 1 1 1 1 1\n"
       "1* 1 1 1 1 1 1\n"
       "1 1 1 1 1 1 1"},
      {"rectangle around the cell",
       {rule({{"type", FunctionalRule::kRuleRectangle},
              {"column", -1},
              {"row", -1},
              {"width", 3},
              {"height", 3}})},
       0,
       1,
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       "1 1 1 1 1 1 1\n"
       "1* 1* 1 1 1 1 1\n"
       "1 1* 1 1 1 1 1\n"
       "1* 1* 1 1 1 1 1"},
      {"columns, with a zero width taking nothing",
       {rule({{"type", FunctionalRule::kRuleColumns}, {"column", 1}, {"width", 2}}),
        rule({{"type", FunctionalRule::kRuleColumns}, {"column", -3}, {"width", 0}})},
       4,
       0,
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       "1 1 1 1 1 1* 1*\n"
       "1 1 1 1 1 1* 1*\n"
       "1 1 1 1 1 1* 1*\n"
       "1 1 1 1 1 1* 1*"},
      {"an unknown type is skipped, the next still applies",
       {rule({{"type", 7}}), rule({{"type", FunctionalRule::kRuleRows}, {"row", 0}, {"height", 1}})},
       2,
       1,
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       "1 1 1 1 1 1 1\n"
       "1 1 1 1 1 1 1\n"
       "1* 1* 1 1* 1* 1* 1*\n"
       "1 1 1 1 1 1 1"},
      {"bands: a row band and a column band outside it",
       {rule({{"type", FunctionalRule::kRuleBands}, {"column", 0}, {"row", 0}, {"width", 1}, {"height", 1}})},
       5,
       2,
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       "1 1 1 1 1 1* 1\n"
       "1* 1* 1* 1* 1* 1 1*\n"
       "1 1 1 1 1 1* 1\n"
       "1 1 1 1 1 1* 1"},
      {"kind without a kind takes nothing",
       {rule({{"type", FunctionalRule::kRuleKind}})},
       0,
       0,
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       "1 1 1 1 1 1 1\n"
       "1 1 1 1 1 1 1\n"
       "1 1 1 1 1 1 1\n"
       "1 1 1 1 1 1 1"},
  };
  makeBoard();
  // The guard spans all cases, so it also shows that none of the valid rules logs this error.
  engine::test::ExpectLogged typeError("functional rule type error");
  for (const RuleCase& ruleCase : cases) {
    SCOPED_TRACE(ruleCase.name);
    // A marked tile is not taken twice, so marks left from the previous case would spoil this one.
    // The board is cleared and drawn afresh.
    clearBoard();
    draw(
        "1 1 1 1 1 1 1\n"
        "1 1 1 1 1 1 1\n"
        "1 1 1 1 1 1 1\n"
        "1 1 1 1 1 1 1");
    auto* list = engine::Array::create();
    for (engine::Dictionary* entry : ruleCase.rules) list->addObject(entry);
    // The rule functional is made directly and not through the factory, so it needs its board set
    // by hand.
    Ref<FunctionalRule> functional(engine::createAutoreleased<FunctionalRule>());
    functional->setBoard(board);
    Ref<engine::Set> result(engine::Set::create());
    // This call only targets and collects: the expected boards show * without !.
    functional->getExecResultByRules(data::cellData(ruleCase.column, ruleCase.row, 0), result, list);
    EXPECT_BOARD(board, ruleCase.taken);
  }
  // Only the rule of type 7 is an error. The kind rule without a kind takes nothing and logs
  // nothing.
  EXPECT_EQ(typeError.count(), 1);
}

TEST_F(TileFunctionals, ATileAlreadyTakenIsNotTakenAgain) {
  makeBoard();
  draw(
      "2 3* 4 . . . .\n"
      "1+1 2 3 . . . .");
  Ref<FunctionalBase> explode = make(kFunctionalExplode);
  explode->execWithData(data::cellData(0, 0, 0));
  // Three tiles lie around (0,0), but the 3 at (1,1) was drawn as targeted already. That leaves
  // the 2 above and the 2 to the right.
  EXPECT_EQ(explode->getResult()->count(), 2u);
}

// The removal as the delegate hears of it: the removed pieces and the holes, as text.
class RemovalRecorder : public FunctionalDelegate {
 public:
  // Each removed piece is written as its board token and a space, then each hole as its cell, so
  // one fruit 2 taken from column 1, row 0 gives "2 (1,0)". The text grows with every call and is
  // not cleared.
  void attackUseResult(engine::Array* removed, engine::Array* holes) override {
    for (engine::Object* object : *removed)
      text += test::boardtext::tokenOf(static_cast<GameEntity*>(object)) + " ";
    for (engine::Object* object : *holes) {
      const engine::Point cell = static_cast<CCPointValue*>(object)->getValue();
      text += "(" + std::to_string(static_cast<int>(cell.x)) + "," +
              std::to_string(static_cast<int>(cell.y)) + ")";
    }
  }
  std::string text;
};

TEST_F(TileFunctionals, AWrapThatLetItsFruitGoBeforeTheRemovalHasTheFruitRemovedInItsPlace) {
  makeBoard();
  // W101(2) is a wrap with fruit 2 inside, next to the acting tile and so within the explosion.
  draw("1+1 W101(2) 3 . . . .");
  Ref<FunctionalBase> explode = make(kFunctionalExplode);
  RemovalRecorder removal;
  explode->setDelegate(&removal);
  // The result is gathered now, while the wrap still stands in cell (1,0).
  explode->execWithData(data::cellData(0, 0, 0));
  // The wrap breaks meanwhile and its fruit takes its cell.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgWrapReleaseInner, nullptr,
                                                              board->tileAt(1, 0));
  // The freed fruit bears no mark: the wrap was targeted, not the fruit.
  EXPECT_BOARD(board, "1+1 2 3 . . . .");
  explode->removeResult();
  // The delegate hears of the fruit now in the cell and not of the wrap that was collected, and
  // the hole is reported once.
  EXPECT_EQ(removal.text, "2 (1,0)");
  EXPECT_BOARD(board, "1+1 . 3 . . . .");
}

}  // namespace
}  // namespace kz
