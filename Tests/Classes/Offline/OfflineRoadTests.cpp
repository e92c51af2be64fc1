// The offline game as a player reaches it: from the title screen by taps alone, through the real
// application with the shipped data. A battle won by good drops until the computer's board is full, the end
// dialog's "again", a battle lost by bad drops until the player's own board is full, another battle left
// through the pause popup, and the way back to the title screen. And the same seed, clock and taps give the
// same battle.

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/AI/ContentAIBoard.h"
#include "Classes/AppDelegate.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Initializer.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/PopWindows.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/StartScene.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Platform/Desktop/DesktopJavaPart.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Driver/GameDriver.h"

namespace kz {
namespace {

using engine::test::GameDriver;

constexpr float kCell = GameWorldContentComponent::kCellSize;
constexpr int kColumns = GameWorldContentComponent::kColumns;
// Taps land in the middle of the board, clear of the skill slots above it and the items in its bottom row.
constexpr float kTapRow = 4.5f;
// Long enough for any battle of the shipped data to end.
constexpr float kBattleTimeout = 600;
constexpr float kScreenTimeout = 10;
// The end dialog opens at once when the battle is over.
constexpr float kDialogWait = 2;
constexpr const char* kOfflineButton = "ひとりで遊ぶ";
constexpr const char* kAgainButton = "もう一度";
constexpr const char* kTitleButton = "タイトルへ";

std::filesystem::path pictureFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "offline-road";
  std::filesystem::create_directories(folder);
  return folder;
}

// The whole program with the shipped data and pictures, as the desktop program starts it.
class OfflineGame {
 public:
  explicit OfflineGame(bool drawing) {
    const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
    const std::filesystem::path package = engine::FileUtils::shared().getResourceRoot();
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
      if (entry.path().filename() != "Document") {
        std::filesystem::create_directory_symlink(entry.path(), package / entry.path().filename());
      }
    }
    std::filesystem::copy(
        built / "Document", package / "Document",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    GameDriver::Options options;
    options.resources = package;
    options.home = files.writable();
    options.drawing = drawing;
    driver = std::make_unique<GameDriver>(app, options);
    // Frames are drawn only for the screenshots, which draw the scene themselves.
    engine::Director::getInstance()->setDrawingEnabled(false);
    InterfaceAndroid::setJavaPart(std::make_unique<desktop::DesktopJavaPart>(files.writable()));
  }
  ~OfflineGame() {
    driver.reset();
    InterfaceAndroid::setJavaPart(nullptr);
  }

  BattleMain* battleScreen() const {
    auto* scene = dynamic_cast<BattleScene*>(driver->runningScene());
    return scene ? scene->getBattleMain() : nullptr;
  }
  GameWorldLayer* playerBoard() const {
    BattleMain* screen = battleScreen();
    return screen ? screen->getGameWorldLayer() : nullptr;
  }
  AIGameWorldLayer* computerBoard() const {
    BattleMain* screen = battleScreen();
    return screen ? screen->getAIGameWorldLayer() : nullptr;
  }
  GameEndDialogLayer* endDialog() const { return driver->find<GameEndDialogLayer>(); }
  engine::ControlButton* button(const std::string& title) const {
    return driver->find<engine::ControlButton>([&](engine::ControlButton* button) {
      return button->getTitleForState(engine::Control::kStateNormal) == title && button->isVisibleInTree();
    });
  }
  bool tapButton(const std::string& title) {
    engine::ControlButton* found = button(title);
    return found && driver->tap(found);
  }

  // From the logo to the title screen's buttons.
  bool reachTitle() {
    if (!driver->launch()) return false;
    return driver->runUntil(
        [this] {
          return dynamic_cast<StartScene*>(driver->runningScene()) &&
                 Initializer::sharedInitializer()->isSetupDone() && button(kOfflineButton);
        },
        kScreenTimeout);
  }
  // A battle screen whose boards have started.
  bool reachRunningBattle() {
    return driver->runUntil(
        [this] {
          GameWorldLayer* board = playerBoard();
          return board && board->getState() == kGameWorldStateRunning;
        },
        kScreenTimeout);
  }

  // The player's waiting fruit may be dropped.
  bool fruitReady() const {
    GameWorldLayer* board = playerBoard();
    GameEntity* fruit = board ? board->getCurrentTile() : nullptr;
    return board && board->getState() == kGameWorldStateRunning && fruit &&
           fruit->state == kEntityStateEntering;
  }
  void tapColumn(int column) {
    const engine::Point origin = playerBoard()->getWorldOrigin();
    driver->tapAt({origin.x + (column + 0.5f) * kCell, origin.y + kTapRow * kCell});
  }
  // For each column, how many settled fruits of the waiting kind the fruit would touch, directly or through
  // each other, where it lands; -1 for a full column.
  std::array<int, kColumns> columnScores() const {
    GameWorldLayer* layer = playerBoard();
    const ContentAIBoard board(layer->getGameWorldContent());
    const int fruit = static_cast<int>(layer->getCurrentTile()->entityId);
    std::array<int, kColumns> scores{};
    for (int column = 0; column < kColumns; ++column) {
      const int row = layer->getGameWorldContent()->getTopEmptyRowOfColumn(column);
      scores[column] = row < 0 ? -1 : joined(board, fruit, column, row);
    }
    return scores;
  }
  static int joined(const AIBoard& board, int fruit, int column, int row) {
    std::set<std::pair<int, int>> seen{{column, row}};
    std::vector<std::pair<int, int>> open{{column, row}};
    int count = 0;
    while (!open.empty()) {
      const auto [c, r] = open.back();
      open.pop_back();
      for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        AITile tile;
        if (seen.contains({c + dc, r + dr}) || !board.tileAt(c + dc, r + dr, tile)) continue;
        if (tile.category != kCategoryFruit || tile.entityId != fruit || !tile.takesPart()) continue;
        seen.insert({c + dc, r + dr});
        open.emplace_back(c + dc, r + dr);
        ++count;
      }
    }
    return count;
  }
  // Drops every fruit as soon as it waits, into the column `choose` picks, until the end dialog opens, or
  // until the battle has been over for a while without one.
  GameEndDialogLayer* playUntilTheEnd(const std::function<int(const std::array<int, kColumns>&)>& choose,
                                      const std::function<void()>& midway = nullptr) {
    bool shown = false;
    int framesOver = 0;
    driver->runUntil(
        [&] {
          if (endDialog()) return true;
          const int state = playerBoard() ? playerBoard()->getState() : kGameWorldStateStopped;
          if (state == kGameWorldStateStopped || state == kGameWorldStateEnded) {
            return ++framesOver > kDialogWait * GameDriver::kFramesPerSecond;
          }
          if (!shown && midway && computerBoard() &&
              computerBoard()->getGameWorldContent()->getEmptyTile() < 28) {
            shown = true;
            midway();
          }
          if (fruitReady()) {
            const int column = choose(columnScores());
            if (column >= 0) tapColumn(column);
          }
          return false;
        },
        kBattleTimeout);
    return endDialog();
  }

  test::GameFiles files;
  AppDelegate app;
  std::unique_ptr<GameDriver> driver;
};

int bestColumn(const std::array<int, kColumns>& scores) {
  int best = -1;
  for (int column = 0; column < kColumns; ++column) {
    if (scores[column] >= 0 && (best < 0 || scores[column] > scores[best])) best = column;
  }
  return best;
}

int worstColumn(const std::array<int, kColumns>& scores) {
  int worst = -1;
  for (int column = 0; column < kColumns; ++column) {
    if (scores[column] >= 0 && (worst < 0 || scores[column] < scores[worst])) worst = column;
  }
  return worst;
}

// The boards as text: the player's, the computer's and the mirror of the computer's.
std::string boardsOf(const OfflineGame& game) {
  BattleMain* screen = game.battleScreen();
  if (!screen || !screen->getGameWorldLayer() || !screen->getAIGameWorldLayer()) return "";
  std::ostringstream out;
  out << test::print(screen->getGameWorldLayer()->getGameWorldContent()) << "--\n"
      << test::print(screen->getAIGameWorldLayer()->getGameWorldContent()) << "--\n"
      << test::print(screen->getSmallGameWorldLayer()->getGameWorldContent());
  return out.str();
}

TEST(OfflineRoad, FromTheTitleByTapsAloneBattlesAreWonLostAndLeft) {
  OfflineGame game(true);
  ASSERT_TRUE(game.reachTitle());
  game.driver->saveScreenshot(pictureFolder() / "title.png");

  // The offline game: ready-go, then both boards play.
  ASSERT_TRUE(game.tapButton(kOfflineButton));
  ASSERT_NE(game.battleScreen(), nullptr);
  EXPECT_EQ(ModleFactory::shardModleFactory()->modle<BattleModle>()->gameMode, kGameModeLocal);
  AIGameWorldLayer* computer = game.computerBoard();
  ASSERT_NE(computer, nullptr);
  EXPECT_FALSE(computer->isVisible());
  ASSERT_NE(computer->getAILogic(), nullptr);  // the offline game's floor has its opponent
  ASSERT_TRUE(game.reachRunningBattle());
  EXPECT_EQ(computer->getState(), kGameWorldStateRunning);

  // Won: good drops until the computer's board is full.
  GameEndDialogLayer* won = game.playUntilTheEnd(
      bestColumn, [&] { game.driver->saveScreenshot(pictureFolder() / "battle-midway.png"); });
  ASSERT_NE(won, nullptr) << boardsOf(game);
  EXPECT_TRUE(won->isWin());
  EXPECT_EQ(game.computerBoard()->getState(), kGameWorldStateStopped);
  EXPECT_EQ(game.playerBoard()->getState(), kGameWorldStateStopped);
  game.driver->runFor(1);
  game.driver->saveScreenshot(pictureFolder() / "end-won.png");

  // Again: a new battle, lost by bad drops until the player's own board is full.
  ASSERT_TRUE(game.tapButton(kAgainButton));
  ASSERT_TRUE(game.reachRunningBattle());
  GameEndDialogLayer* lost = game.playUntilTheEnd(worstColumn);
  ASSERT_NE(lost, nullptr) << boardsOf(game);
  EXPECT_FALSE(lost->isWin()) << boardsOf(game);
  EXPECT_EQ(game.playerBoard()->getState(), kGameWorldStateEnded);
  EXPECT_EQ(game.computerBoard()->getState(), kGameWorldStateStopped);
  game.driver->runFor(1);
  game.driver->saveScreenshot(pictureFolder() / "end-lost.png");

  // Again, then pause and exit: a loss.
  ASSERT_TRUE(game.tapButton(kAgainButton));
  ASSERT_TRUE(game.reachRunningBattle());
  game.driver->runFor(2);
  ASSERT_TRUE(game.driver->tap(game.battleScreen()->getPauseButton()));
  PopWindows* pause = game.driver->find<PopWindows>();
  ASSERT_NE(pause, nullptr);
  game.driver->saveScreenshot(pictureFolder() / "pause.png");
  ASSERT_TRUE(game.driver->tap(pause->getExitButton()));
  ASSERT_TRUE(game.driver->runUntil([&] { return game.endDialog() != nullptr; }, kScreenTimeout));
  EXPECT_FALSE(game.endDialog()->isWin());
  EXPECT_EQ(game.computerBoard()->getState(), kGameWorldStateStopped);

  // And back to the title screen.
  ASSERT_TRUE(game.tapButton(kTitleButton));
  EXPECT_TRUE(game.driver->runUntil(
      [&] { return dynamic_cast<StartScene*>(game.driver->runningScene()) != nullptr; }, kScreenTimeout));
}

// One offline battle played by a fixed schedule of taps, its boards written to the file.
void playScriptedBattle(const std::filesystem::path& out) {
  OfflineGame game(false);
  if (!game.reachTitle() || !game.tapButton(kOfflineButton) || !game.reachRunningBattle()) return;
  constexpr int kTaps = 60;
  constexpr float kBetweenTaps = 0.7f;
  for (int tap = 0; tap < kTaps && !game.endDialog(); ++tap) {
    game.tapColumn((tap * 3) % kColumns);
    game.driver->runFor(kBetweenTaps);
  }
  std::ofstream(out) << boardsOf(game);
}

TEST(OfflineRoad, TheSameSeedClockAndTapsGiveTheSameBattle) {
  const std::filesystem::path folder = pictureFolder();
  std::string boards[2];
  for (int run = 0; run < 2; ++run) {
    const std::filesystem::path out = folder / ("run-" + std::to_string(run) + ".txt");
    std::filesystem::remove(out);
    // Each run in a process of its own: the game's singletons start afresh.
    const pid_t child = fork();
    if (child == 0) {
      playScriptedBattle(out);
      std::fflush(nullptr);
      _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "run " << run;
    std::ifstream in(out);
    boards[run].assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_FALSE(boards[0].empty());
  EXPECT_EQ(boards[0], boards[1]);
}

}  // namespace
}  // namespace kz
