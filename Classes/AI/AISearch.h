#pragma once
// The computer opponent's column chooser: every column's landing cell is scored by the same-fruit group the
// fruit would join there (weighted by the special tiles in it) and by the wraps and skill tiles beside it;
// the best column is taken, except that with the configured probability another column is drawn instead.
// Counted; held by the computer opponent for one battle. The board view it reads is owned by the board layer.

#include <vector>

#include "Classes/AI/AIBoard.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace kz {

class AISearch : public engine::Object {
 public:
  static AISearch* create();

  bool init(const AIBoard* board, int minColumn, int minRow, int maxColumn, int maxRow);
  // The rectangle's x as columns and y as rows, truncated.
  bool init(const AIBoard* board, const engine::Rect& area);

  // True when some column can take the fruit; column and row receive the landing cell.
  bool find(int needle, int& column, int& row);

  void setJudgeFail(double probability) { judgeFail_ = probability; }
  double getJudgeFail() const { return judgeFail_; }

  // The steps of a choice, open for the opponent's tests.
  void reset();
  bool isInRange(int column, int row) const;
  bool isInOpens(int column, int row) const;
  bool isInCloses(int column, int row) const;
  void addToOpens(int column, int row);
  void addToCloses(int column, int row);
  void moveOpensToCloses();
  static double getFruitWeight(const AITile& tile);
  // The cell a fruit dropped into the column lands on; −1 when the top cell is taken. Holes are ignored.
  int getTopRow(int column) const;
  double findAt(int column, int row);
  double doStep();
  double findNexts(int column, int row);

 private:
  // A neighbour that is a fruit of the needle's kind and takes part in the search.
  bool isNeedleAt(int column, int row, AITile& tile) const;

  const AIBoard* board_ = nullptr;
  int needle_ = 0;
  double judgeFail_ = 0;
  std::vector<IntPoint> closes_;
  std::vector<IntPoint> opens_;
  int minColumn_ = 0, maxColumn_ = 0, minRow_ = 0, maxRow_ = 0;
};

}  // namespace kz
