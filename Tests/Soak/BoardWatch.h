#pragma once
// Watches the boards of one offline battle frame by frame, for the soak: a piece that stays targeted or
// shaking longer than any effect lasts, a column whose pieces stand still over an empty cell, and, whenever
// both boards rest, a mirror that differs from the computer's board in a cell's category, entity id, inner id
// or functional id. Made afresh for each battle; it only reads the boards and holds none of their pieces.

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace kz {

class GameEntity;
class GameWorldContentComponent;
class GameWorldLayer;
class AIGameWorldLayer;
class SmallGameWorldLayer;

namespace test {

class BoardWatch {
 public:
  // Longer than the longest effect of the shipped data (a fire runs up to 4.2 s) with room to spare; also the
  // time a column may stand still over a hole, which the player's board closes only once its effects and
  // falls have ended. Once nothing lets that column fall the hole stays for good, and on the computer's
  // board, where nobody drops into it, the board never fills.
  static constexpr float kStuckSeconds = 20;

  // Checks the boards after a frame that ended at `seconds` of the battle; returns what went wrong, one line
  // each (a stuck piece is told once).
  std::vector<std::string> check(GameWorldLayer* player, AIGameWorldLayer* computer,
                                 SmallGameWorldLayer* mirror, float seconds);

  // How often both boards rested and the mirror was compared.
  int comparisons() const { return comparisons_; }

  // Neither group nor effect nor any piece is on the move: nothing is half-way through a report.
  static bool rests(const GameWorldContentComponent* board);
  // The lowest empty cell of each column with pieces over it that are all settled and still; -1 for the
  // other columns.
  static std::vector<int> holesUnderStillPieces(const GameWorldContentComponent* board);
  // The cells where the mirror differs from the board, as text; empty when they agree.
  static std::string mirrorDifferences(const GameWorldContentComponent* board,
                                       const GameWorldContentComponent* mirror);

 private:
  // A flagged piece by board, cell and identity; the pointer is compared, never followed.
  using Cell = std::tuple<int, int, int, const GameEntity*>;
  struct Flagged {
    float since = 0;
    bool told = false;
  };

  void watchStuck(int board, const GameWorldContentComponent* content, float seconds,
                  std::map<Cell, Flagged>& now, std::vector<std::string>& problems);
  void watchHoles(int board, const GameWorldContentComponent* content, float seconds,
                  std::vector<std::string>& problems);

  std::map<Cell, Flagged> flagged_;
  // A hole by board, column and row.
  std::map<std::tuple<int, int, int>, Flagged> holes_;
  int comparisons_ = 0;
  bool differing_ = false;
};

}  // namespace test
}  // namespace kz
