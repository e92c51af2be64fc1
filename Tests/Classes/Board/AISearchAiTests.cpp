// The computer's column choice, as a table of boards: where the next fruit lands on each, and how often the
// configured misjudgement takes another column.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/AI/AISearch.h"
#include "Classes/Systems/RandomSystem.h"
#include "Tests/Classes/Board/TextAIBoard.h"

namespace kz {
namespace {

using test::TextAIBoard;

struct Choice {
  const char* name;
  std::vector<std::string> board;  // top row first; rows not given are empty
  int needle;
  int column, row;
};

}  // namespace

void PrintTo(const IntPoint& cell, std::ostream* out) { *out << "(" << cell.x << ", " << cell.y << ")"; }

namespace {

IntPoint choose(const TextAIBoard& board, int needle, double judgeFail = 0) {
  engine::Ref<AISearch> search(AISearch::create());
  search->init(&board, 0, 0, 6, 7);
  search->setJudgeFail(judgeFail);
  IntPoint cell{-9, -9};
  EXPECT_TRUE(search->find(needle, cell.x, cell.y));
  return cell;
}

TEST(AISearchChoice, TheBestLandingCellWinsAndTiesGoLowThenLeft) {
  const Choice choices[] = {
      {"empty board: all tie at row 0", {}, 1, 0, 0},
      {"beside a lone fruit, the lower landing wins the tie", {"...1..."}, 1, 2, 0},
      {"the larger group wins, joined from beside at its lowest cell",
       {"1......", "1....2.", "1....11"},
       1,
       1,
       0},
      {"the flood follows same fruits only", {"..12111"}, 1, 4, 1},
      {"a wrap beside counts 0.5, a skill tile 0.6", {"W.....S"}, 1, 5, 0},
      {"special fruits weigh more", {".1...a."}, 1, 4, 0},
      {"functional 3 weighs nothing but carries the flood",
       {".2.22.2", ".2c2212", ".212212", ".212212"},
       1,
       5,
       3},
      {"moving, targeted or appearing fruits count nothing", {"m.t.n.1"}, 1, 5, 0},
      {"a column with its top cell taken is never a candidate", std::vector<std::string>(8, "121212."), 1, 6,
       0},
      {"a hole below the highest tile is ignored", {"23.....", ".3.....", "13....."}, 1, 2, 0},
  };
  for (const Choice& each : choices) {
    const TextAIBoard board(each.board);
    EXPECT_EQ(choose(board, each.needle), IntPoint(each.column, each.row)) << each.name;
  }
}

TEST(AISearchChoice, AFullBoardTakesNothing) {
  const TextAIBoard board(std::vector<std::string>(8, "1212121"));
  engine::Ref<AISearch> search(AISearch::create());
  search->init(&board, 0, 0, 6, 7);
  int column = -1, row = -1;
  EXPECT_FALSE(search->find(1, column, row));
}

TEST(AISearchChoice, AMisjudgementDrawsAnotherColumnAndEqualScoresResolveToTheRightmost) {
  RandomSystem::sharedRandomSystem()->randoms[9]->initSeed(7);
  // Only column 0 joins a 1; every other column scores 0, and the score 0 is filed last under column 6.
  const TextAIBoard board({".2.....", "12.....", "22....."});
  EXPECT_EQ(choose(board, 1, 0.0), IntPoint(0, 2));
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(choose(board, 1, 1.0), IntPoint(6, 0)) << draw;

  // Two candidates: a misjudgement always takes the other one, with no second draw.
  const TextAIBoard two(
      {".1111.1", "21111.1", "21111.1", "21111.1", "21111.1", "21111.1", "21111.1", "21111.1"});
  EXPECT_EQ(choose(two, 2, 0.0), IntPoint(0, 7));
  EXPECT_EQ(choose(two, 2, 1.0), IntPoint(5, 0));
}

}  // namespace
}  // namespace kz
