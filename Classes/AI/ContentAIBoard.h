#pragma once
// The computer's board as the opponent reads it: the pieces of a board component, cell by cell. Made by the
// computer's board layer over its own board, which outlives it.

#include "Classes/AI/AIBoard.h"

namespace kz {

class GameWorldContentComponent;

class ContentAIBoard : public AIBoard {
 public:
  explicit ContentAIBoard(const GameWorldContentComponent* board) : board_(board) {}
  bool tileAt(int column, int row, AITile& out) const override;

 private:
  const GameWorldContentComponent* board_;
};

}  // namespace kz
