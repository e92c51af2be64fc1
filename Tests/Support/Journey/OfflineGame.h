#pragma once
// The whole program with the shipped data and pictures, as the desktop program starts it, played by taps
// through the game driver: from the title screen to the offline game, its battle screen and boards, the
// waiting fruit dropped into a column, and the end dialog's buttons. For the journeys that play the offline
// game; one per test process (the driver's rule).

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Classes/AppDelegate.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Driver/GameDriver.h"

namespace engine {
class ControlButton;
}

namespace kz {

class AIBoard;
class AIGameWorldLayer;
class BattleMain;
class GameEndDialogLayer;
class GameWorldLayer;

namespace test {

inline constexpr const char* kOfflineButton = "ひとりで遊ぶ";
inline constexpr const char* kAgainButton = "もう一度";
inline constexpr const char* kTitleButton = "タイトルへ";

using ColumnScores = std::array<int, GameWorldContentComponent::kColumns>;

// For each column of the board, how many fruits of the waiting kind the waiting fruit would touch, directly
// or through each other, where it lands; -1 for a full column.
ColumnScores columnScores(GameWorldLayer* board);
// A column where the waiting fruit joins the most of its kind: the board clears and holds out.
int bestColumn(const ColumnScores& scores);
// A column where the fruit makes no group; none (-1: wait) when every column would make one, so that the
// board fills without attacking.
int worstColumn(const ColumnScores& scores);

class OfflineGame {
 public:
  static constexpr float kCell = GameWorldContentComponent::kCellSize;
  static constexpr int kColumns = GameWorldContentComponent::kColumns;
  // Taps land in the middle of the board, clear of the skill slots above it and the items in its bottom row.
  static constexpr float kTapRow = 4.5f;
  // Long enough for any battle of the shipped data to end.
  static constexpr float kBattleTimeout = 600;
  static constexpr float kScreenTimeout = 10;
  // The end dialog opens at once when the battle is over.
  static constexpr float kDialogWait = 2;

  explicit OfflineGame(bool drawing);
  ~OfflineGame();
  OfflineGame(const OfflineGame&) = delete;
  OfflineGame& operator=(const OfflineGame&) = delete;

  BattleMain* battleScreen() const;
  GameWorldLayer* playerBoard() const;
  AIGameWorldLayer* computerBoard() const;
  GameEndDialogLayer* endDialog() const;
  engine::ControlButton* button(const std::string& title) const;
  bool tapButton(const std::string& title);

  // The title screen is up, the game set up and its buttons shown.
  bool atTitle() const;
  // From the logo to the title screen's buttons.
  bool reachTitle();
  // A battle screen whose boards have started.
  bool reachRunningBattle();

  // The player's waiting fruit may be dropped.
  bool fruitReady() const;
  void tapColumn(int column);
  // The scores of the player's board (`test::columnScores`).
  std::array<int, kColumns> columnScores() const;
  // Drops every fruit as soon as it waits, into the column `choose` picks, until the end dialog opens, or
  // until the battle has been over for a while without one.
  GameEndDialogLayer* playUntilTheEnd(const std::function<int(const std::array<int, kColumns>&)>& choose,
                                      const std::function<void()>& midway = nullptr);

  GameFiles files;
  AppDelegate app;
  std::unique_ptr<engine::test::GameDriver> driver;
};

// The boards as text: the player's, the computer's and the mirror of the computer's.
std::string boardsOf(const OfflineGame& game);

}  // namespace test
}  // namespace kz
