// The computer opponent reads its real board: pieces, their functionals and their moving, taken and
// appearing flags reach the column choice.

#include <gtest/gtest.h>

#include "Classes/AI/AISearch.h"
#include "Classes/AI/ContentAIBoard.h"
#include "Tests/Classes/Board/BoardTest.h"

namespace kz {
namespace {

class ComputerBoard : public test::BoardTest {};

TEST_F(ComputerBoard, TheSearchSeesThePiecesAndTheirFlags) {
  makeBoard(test::BoardKind::kComputer);
  draw(". 1^ . 1* . 1+4 .");
  ContentAIBoard view(board);
  AITile tile;
  ASSERT_TRUE(view.tileAt(5, 0, tile));
  EXPECT_EQ(tile.category, kCategoryFruit);
  EXPECT_EQ(tile.entityId, 1);
  EXPECT_EQ(tile.functionalId, 4);
  EXPECT_FALSE(view.tileAt(0, 0, tile));
  EXPECT_FALSE(view.tileAt(7, 0, tile));

  engine::Ref<AISearch> search(AISearch::create());
  search->init(&view, 0, 0, 6, 7);
  int column = -1, row = -1;
  ASSERT_TRUE(search->find(1, column, row));
  // Only the special fruit 1 counts: beside it at row 0, the left side first.
  EXPECT_EQ(column * 10 + row, 40);
}

}  // namespace
}  // namespace kz
