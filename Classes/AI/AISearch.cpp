/*
 * Scores each column's landing cell by a flood fill over matching fruits and picks one cell for
 * the drop. For each open column find calls findAt, which scores the direct neighbours and puts
 * the matching ones in opens_; doStep and findNexts spread from there, while closes_ marks the
 * cells already dealt with. These steps share both lists, which must be empty before each column.
 * init must supply the board and the range before find is called.
 */
#include "Classes/AI/AISearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Classes/Systems/RandomSystem.h"

namespace kz {

namespace {

constexpr int kCategoryFruit = 1;
constexpr int kCategoryWrap = 2;
constexpr int kCategorySkill = 3;
constexpr int kCategoryItem = 4;
constexpr double kWrapNeighbour = 0.5;
constexpr double kSkillNeighbour = 0.6;
// Scores this close are the same score.
constexpr double kTie = 0.00001;
// The choice's stream of one-off draws in the main random system.
constexpr int kOneOffStream = 9;
// A landing cell packed into one number, and a row's weight when ties are broken.
constexpr int kRowPacking = 65536;
constexpr int kPackMask = 0xFF;
constexpr int kTieRowWeight = 16;
constexpr int kNoCell = 999;

// By functional id: special fruits make a group worth more; functional 3 and unknown ones weigh nothing.
constexpr std::array<double, 6> kWeightByFunctional{1.0, 1.2, 1.4, 0.0, 1.6, 1.8};

constexpr std::array<IntPoint, 4> kNeighbours{IntPoint{-1, 0}, IntPoint{1, 0}, IntPoint{0, -1},
                                              IntPoint{0, 1}};

bool contains(const std::vector<IntPoint>& cells, int column, int row) {
  return std::find(cells.begin(), cells.end(), IntPoint(column, row)) != cells.end();
}

void addUnlessPresent(std::vector<IntPoint>& cells, int column, int row) {
  if (!contains(cells, column, row)) cells.emplace_back(column, row);
}

}  // namespace

AISearch* AISearch::create() {
  auto* search = new AISearch();
  search->autorelease();
  return search;
}

bool AISearch::init(const AIBoard* board, int minColumn, int minRow, int maxColumn, int maxRow) {
  reset();
  board_ = board;
  minColumn_ = minColumn;
  minRow_ = minRow;
  maxColumn_ = maxColumn;
  maxRow_ = maxRow;
  return true;
}

bool AISearch::init(const AIBoard* board, const engine::Rect& area) {
  return init(board, static_cast<int>(area.getMinX()), static_cast<int>(area.getMinY()),
              static_cast<int>(area.getMaxX()), static_cast<int>(area.getMaxY()));
}

void AISearch::reset() {
  closes_.clear();
  opens_.clear();
}

bool AISearch::isInRange(int column, int row) const {
  return column >= minColumn_ && column <= maxColumn_ && row >= minRow_ && row <= maxRow_;
}

bool AISearch::isInOpens(int column, int row) const { return contains(opens_, column, row); }
bool AISearch::isInCloses(int column, int row) const { return contains(closes_, column, row); }
void AISearch::addToOpens(int column, int row) { addUnlessPresent(opens_, column, row); }
void AISearch::addToCloses(int column, int row) { addUnlessPresent(closes_, column, row); }

void AISearch::moveOpensToCloses() {
  for (const IntPoint& cell : opens_) addToCloses(cell.x, cell.y);
  opens_.clear();
}

// Functional 4 gives 1.6, while -1 or 6 lies outside the table and gives 0; categories the table
// does not cover weigh 1.0.
double AISearch::getFruitWeight(const AITile& tile) {
  const bool weighed =
      tile.category == kCategoryFruit || tile.category == kCategorySkill || tile.category == kCategoryItem;
  if (!weighed) return 1.0;
  const int functional = tile.functionalId;
  return functional >= 0 && functional < static_cast<int>(kWeightByFunctional.size())
             ? kWeightByFunctional[functional]
             : 0.0;
}

// Scans down from the top to the first occupied cell and returns the row above it. With rows 0 to
// 7, a highest tile in row 4 gives 5 and an empty column gives 0.
int AISearch::getTopRow(int column) const {
  int row = maxRow_;
  while (row >= minRow_ && !board_->isOccupied(column, row)) --row;
  return row == maxRow_ ? -1 : row + 1;
}

bool AISearch::isNeedleAt(int column, int row, AITile& tile) const {
  return board_->tileAt(column, row, tile) && tile.takesPart() && tile.category == kCategoryFruit &&
         tile.entityId == needle_;
}

// The landing cell is closed first, so the fill does not return to it. Wraps and skill tiles count
// only beside this cell, not beside the rest of the group: a plain match (1.0), a wrap (0.5) and,
// behind the match, another with functional 1 (1.2) give 2.7.
double AISearch::findAt(int column, int row) {
  addToCloses(column, row);
  double score = 0;
  for (const IntPoint& offset : kNeighbours) {
    const int c = column + offset.x, r = row + offset.y;
    AITile tile;
    if (!isInRange(c, r) || !board_->tileAt(c, r, tile) || !tile.takesPart()) continue;
    if (tile.category == kCategoryWrap) {
      score += kWrapNeighbour;
    } else if (tile.category == kCategorySkill) {
      score += kSkillNeighbour;
    } else if (tile.category == kCategoryFruit && tile.entityId == needle_) {
      score += getFruitWeight(tile);
      addToOpens(c, r);
    }
  }
  return score + doStep();
}

double AISearch::doStep() {
  double score = 0;
  while (!opens_.empty()) {
    const IntPoint cell = opens_.back();
    opens_.pop_back();
    // Closed before its neighbours are examined; otherwise the cell, being in neither list, would
    // be found again from the next one and scored twice.
    addToCloses(cell.x, cell.y);
    score += findNexts(cell.x, cell.y);
  }
  return score;
}

double AISearch::findNexts(int column, int row) {
  double score = 0;
  for (const IntPoint& offset : kNeighbours) {
    const int c = column + offset.x, r = row + offset.y;
    AITile tile;
    // A weight is added when its cell is opened, so skipping open and closed cells counts each
    // fruit once. A fruit weighing 0 is opened all the same and still links the group.
    if (!isInRange(c, r) || isInOpens(c, r) || isInCloses(c, r) || !isNeedleAt(c, r, tile)) continue;
    score += getFruitWeight(tile);
    addToOpens(c, r);
  }
  return score;
}

bool AISearch::find(int needle, int& column, int& row) {
  needle_ = needle;
  double best = 0;
  int candidates = 0, bestIndex = 0;
  int bestColumn = kNoCell, bestRow = kNoCell;
  std::map<double, int> cellByScore;
  std::vector<double> scores;
  for (int c = minColumn_; c <= maxColumn_; ++c) {
    const int r = getTopRow(c);
    if (r == -1) continue;
    const double score = findAt(c, r);
    const bool tie = std::fabs(score - best) < kTie;
    // On a tie the smaller column + 16 * row wins, which favours the lower row, then the lower
    // column: column 5, row 1 (21) beats column 2, row 3 (50). The starting cell ranks at 16983,
    // so a first score of 0 still takes its place.
    if ((tie && c + kTieRowWeight * r < bestColumn + kTieRowWeight * bestRow) || (!tie && score > best)) {
      bestColumn = c;
      bestRow = r;
      bestIndex = candidates;
      if (!tie) best = score;
    }
    cellByScore[score] = c + r * kRowPacking;
    scores.push_back(score);
    // Without this, cells closed for one column would be missing from the next column's group.
    reset();
    ++candidates;
  }
  if (candidates == 0) return false;

  column = bestColumn;
  row = bestRow;
  // Two candidates are needed so that one is left once the best is erased.
  if (scores.size() >= 2) {
    RandomMT& draws = *RandomSystem::sharedRandomSystem()->randoms[kOneOffStream];
    if (judgeFail_ > draws.generateReal()) {
      scores.erase(scores.begin() + bestIndex);
      // Column 3, row 5 was packed as 3 + 5 * 65536 = 327683; the mask gives back 3 and the
      // division 5.
      const int packed = cellByScore[scores[draws.generateIndex(static_cast<int>(scores.size()))]];
      column = packed & kPackMask;
      row = (packed / kRowPacking) & kPackMask;
    }
  }
  return true;
}

}  // namespace kz
