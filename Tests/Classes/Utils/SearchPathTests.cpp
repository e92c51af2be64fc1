// Groups of three or more equal, orthogonally connected cells, scanned over a board or from one cell.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/SearchPath.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using Cell = std::pair<int, int>;

// A board drawn as text, top row first; digits are kinds, '.' is empty.
class TextBoard : public TileInfoDelegate {
 public:
  explicit TextBoard(std::vector<std::string> rows) : rows_(std::move(rows)) {}
  int tileTypeAt(const engine::Point& point) override {
    const int column = static_cast<int>(point.x), row = static_cast<int>(point.y);
    const char c = rows_[rows_.size() - 1 - row][column];
    return c == '.' ? 0 : c - '0';
  }
  int width() const { return static_cast<int>(rows_[0].size()); }
  int height() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<std::string> rows_;
};

std::vector<std::vector<Cell>> groups(const SearchPath& search) {
  std::vector<std::vector<Cell>> found;
  for (engine::Object* group : *search.getResults()) {
    std::vector<Cell> cells;
    for (engine::Object* cell : *static_cast<engine::Array*>(group)) {
      const IntPoint p(static_cast<CCPointValue*>(cell)->getValue());
      cells.emplace_back(p.x, p.y);
    }
    found.push_back(cells);
  }
  return found;
}

std::vector<std::vector<Cell>> scan(TextBoard board) {
  engine::Ref<SearchPath> search = engine::Ref<SearchPath>::adopt(new SearchPath());
  search->init(&board, 0, 0, board.width() - 1, board.height() - 1);
  search->start();
  return groups(*search);
}

std::set<Cell> asSet(const std::vector<Cell>& cells) { return {cells.begin(), cells.end()}; }

const std::vector<std::string> kBoard = {
    "4.5..",  // a pair of 4s, and two 5s touching only diagonally
    "4..5.",
    "33...",  // a pair of 3s
    "1.111",  // an L of three 1s, parted by an empty cell and a 2 from five more
    "11211",
};
const std::set<Cell> kLeftGroup = {{0, 0}, {1, 0}, {0, 1}};
const std::set<Cell> kRightGroup = {{3, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1}};

TEST(SearchPath, ScanFindsGroupsInSeedOrder) {
  const auto found = scan(TextBoard(kBoard));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].front(), Cell(0, 0));  // lowest, then leftmost seed first
  EXPECT_EQ(asSet(found[0]), kLeftGroup);
  EXPECT_EQ(found[0].size(), kLeftGroup.size());
  EXPECT_EQ(found[1].front(), Cell(3, 0));
  EXPECT_EQ(asSet(found[1]), kRightGroup);
  EXPECT_EQ(found[1].size(), kRightGroup.size());

  EXPECT_TRUE(scan(TextBoard({"...", "..."})).empty());
}

TEST(SearchPath, StartFromOneCell) {
  TextBoard board(kBoard);
  struct Case {
    Cell seed;
    std::set<Cell> group;  // empty: no group
  };
  const Case cases[] = {
      {{4, 1}, kRightGroup}, {{0, 1}, kLeftGroup}, {{0, 2}, {}}, {{1, 1}, {}}, {{2, 4}, {}},
  };
  for (const Case& each : cases) {
    engine::Ref<SearchPath> search = engine::Ref<SearchPath>::adopt(new SearchPath());
    search->init(&board, 0, 0, 4, 4);
    search->start(each.seed.first, each.seed.second);
    const auto found = groups(*search);
    if (each.group.empty()) {
      EXPECT_TRUE(found.empty()) << each.seed.first << "," << each.seed.second;
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].front(), each.seed);
    EXPECT_EQ(asSet(found[0]), each.group);
  }
}

TEST(SearchPath, RectangleBoundsTheSearch) {
  TextBoard board(kBoard);
  engine::Ref<SearchPath> search = engine::Ref<SearchPath>::adopt(new SearchPath());
  search->init(&board, engine::Rect(2, 0, 2, 1));  // columns 2..4, rows 0..1
  search->start();
  const auto found = groups(*search);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(asSet(found[0]), kRightGroup);
  EXPECT_FALSE(search->isInRange(1, 0));
}

}  // namespace
}  // namespace kz
