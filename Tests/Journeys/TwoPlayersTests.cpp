// Two real game processes against one real game server: each logs in by taps from the title screen, names
// its player, goes from the main menu through the equipment screen to match-making, is paired with the
// other, and plays; one drops badly until its board is full. At rest each process writes its own board and
// its mirror of the opponent's, and each mirror must equal the other process's board.

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/AppDelegate.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/PopWindows.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Layers/Creation/CreationLayer.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Login/LoginGameLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Match/MatchPlayerLayer.h"
#include "Classes/Layers/Notice/AnnouncementLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Scenes/BattleScene.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Platform/Desktop/DesktopJavaPart.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Driver/GameDriver.h"
#include "Tests/Support/Journey/OfflineGame.h"
#include "Tests/Support/Server/SeededPlayer.h"
#include "Tests/Support/Server/ServerProcess.h"

namespace kz {
namespace {

using engine::test::GameDriver;
using test::homeWithDevice;
using test::seedPlayer;
using test::ServerProcess;
using Wall = std::chrono::steady_clock;

constexpr float kCell = GameWorldContentComponent::kCellSize;
constexpr int kColumns = GameWorldContentComponent::kColumns;
constexpr int kRows = GameWorldContentComponent::kRows;
// Taps land in the middle of the board, clear of the skill slots above it and the items in its bottom row.
constexpr float kTapRow = 4.5f;
constexpr float kScreenTimeout = 20;
constexpr float kMatchTimeout = 30;
// Screens take taps once their opening has played.
constexpr float kOpening = 1.5f;
constexpr float kBattleTimeout = 150;
// After the end dialog opens, the last moves on their way through the server reach the mirrors.
constexpr float kSettleSeconds = 2;
// Long enough for the good player's groups to clear and attack.
constexpr float kPlayBeforeRest = 15;
constexpr int kRestFrames = GameDriver::kFramesPerSecond;
constexpr float kMeetTimeout = 40;
constexpr int kRestRounds = 4;
constexpr const char* kConfirm = "けってい";
constexpr const char* kNextBattle = "つぎの対戦へ";
constexpr float kBeforeLeaving = 3;

// Loopback addresses kept for these tests, one per test program run.
std::string ownAddress() { return "127.0.0." + std::to_string(180 + ::getpid() % 20); }

std::filesystem::path pictureFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "two-players";
  std::filesystem::create_directories(folder);
  return folder;
}

// A folder of its own for one test, removed afterwards.
class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pomupiku-journey-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A board as its pieces' category, entity id and inner piece's id, cell by cell, the top row first: what a
// mirror must show of the board it follows.
std::string piecesOf(const GameWorldContentComponent* board) {
  std::string text;
  for (int row = kRows - 1; row >= 0; --row) {
    for (int column = 0; column < kColumns; ++column) {
      const GameEntity* piece = board->tileAt(column, row);
      std::string cell = ".";
      if (piece) {
        cell = std::to_string(int(piece->category)) + ":" + std::to_string(piece->entityId);
        if (const GameEntity* inner = test::boardtext::innerOf(piece, "WrapComponent"))
          cell += "(" + std::to_string(int(inner->category)) + ":" + std::to_string(inner->entityId) + ")";
      }
      text += (column ? " " : "") + cell;
    }
    text += "\n";
  }
  return text;
}

// One game process's part: the real application played by taps against the server.
class GameProcess {
 public:
  GameProcess(const ServerProcess& server, const std::filesystem::path& home) {
    server.pointTheGameAt();
    GameDriver::Options options;
    options.home = home;
    options.drawing = true;
    driver = std::make_unique<GameDriver>(app, options);
    engine::Director::getInstance()->setDrawingEnabled(false);
    InterfaceAndroid::setJavaPart(std::make_unique<desktop::DesktopJavaPart>(home.string()));
  }
  ~GameProcess() {
    driver.reset();
    InterfaceAndroid::setJavaPart(nullptr);
  }

  // Frames against the wall clock, one every 1/60 s: the server answers in real time, and the game's own
  // timers (the robot's, the ready-go) must not run ahead of it.
  bool runUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    const auto start = Wall::now();
    const int frames = int(timeoutSeconds * GameDriver::kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
      if (condition()) return true;
      driver->step();
      if (trace && battleScreen() && battleScreen()->getGameWorldLayer()) {
        const std::string own = piecesOf(battleScreen()->getGameWorldLayer()->getGameWorldContent());
        const std::string mirror = piecesOf(battleScreen()->getSmallGameWorldLayer()->getGameWorldContent());
        if (own != lastOwn) *trace << "OWN " << driver->framesRun() << "\n" << own;
        if (mirror != lastMirror) *trace << "MIRROR " << driver->framesRun() << "\n" << mirror;
        lastOwn = own;
        lastMirror = mirror;
      }
      std::this_thread::sleep_until(
          start + std::chrono::microseconds(int64_t(frame + 1) * 1'000'000 / GameDriver::kFramesPerSecond));
    }
    return condition();
  }
  void runFor(float seconds) {
    runUntil([] { return false; }, seconds);
  }
  template <typename T>
  T* shown() const {
    return driver->find<T>([](T* node) { return node->isRunning() && node->isVisibleInTree(); });
  }
  engine::Node* child(engine::Node* node, std::initializer_list<int> tags) const {
    for (int tag : tags) node = node ? node->getChildByTag(tag) : nullptr;
    return node;
  }
  bool tapWhenShown(const std::function<engine::Node*()>& target, float timeout = kScreenTimeout) {
    const auto found = [&] {
      engine::Node* node = target();
      return node && node->isRunning() && node->isVisibleInTree();
    };
    if (!runUntil(found, timeout)) return false;
    runFor(kOpening);
    return found() && driver->tap(target());
  }

  engine::ControlButton* button(const std::string& title) const {
    return driver->find<engine::ControlButton>([&](engine::ControlButton* button) {
      return button->isVisibleInTree() && button->getTitleForState(engine::Control::kStateNormal) == title;
    });
  }
  BattleMain* battleScreen() const {
    auto* scene = dynamic_cast<BattleScene*>(driver->runningScene());
    return scene ? scene->getBattleMain() : nullptr;
  }
  GameWorldLayer* playerBoard() const {
    BattleMain* screen = battleScreen();
    return screen ? screen->getGameWorldLayer() : nullptr;
  }
  GameEndDialogLayer* endDialog() const { return driver->find<GameEndDialogLayer>(); }

  // From the logo through the login and the player creation to the main menu.
  void reachMainMenu(const std::string& name, int pet) {
    ASSERT_TRUE(driver->launch());
    ASSERT_TRUE(tapWhenShown([&]() -> engine::Node* {
      auto* login = shown<LoginGameLayer>();
      return login && LoginGameLayer::isSetUp()
                 ? child(login, {LoginGameLayer::kButtonPanel, LoginGameLayer::kLoginButton})
                 : nullptr;
    })) << "no login button";
    ASSERT_TRUE(runUntil([&] { return shown<CreationLayer>() && shown<CreationLayer>()->getEditBox(); },
                         kScreenTimeout))
        << "no player creation";
    CreationLayer* creation = shown<CreationLayer>();
    ASSERT_TRUE(driver->tap(creation->getEditBox()));
    ASSERT_TRUE(driver->type(name));
    driver->pressReturn();
    ASSERT_TRUE(
        driver->tap(child(creation, {CreationLayer::kContainer, CreationLayer::kPetButtonBase + pet})));
    driver->saveScreenshot(pictureFolder() / (name + "-creation.png"));
    ASSERT_TRUE(tapWhenShown([&] { return button(kConfirm); })) << "no OK";
    ASSERT_TRUE(runUntil([&] { return shown<StartLayer>() != nullptr; }, kScreenTimeout)) << "no main menu";
    // The first main menu opens the server's announcements by itself; they are read and closed.
    ASSERT_TRUE(tapWhenShown([&]() -> engine::Node* {
      auto* notices = shown<AnnouncementLayer>();
      return notices ? notices->getChildByTag(AnnouncementLayer::kCloseControl) : nullptr;
    })) << "no announcements";
    driver->saveScreenshot(pictureFolder() / (name + "-notices.png"));
    ASSERT_TRUE(runUntil([&] { return !shown<AnnouncementLayer>(); }, kScreenTimeout));
  }
  // From the main menu's PvP button through the equipment screen to a running battle.
  void reachMatchScreen() {
    ASSERT_TRUE(tapWhenShown([&]() -> engine::Node* {
      auto* menu = shown<StartLayer>();
      return menu ? menu->getButton(StartLayer::kPvpButton) : nullptr;
    })) << "no PvP button";
    ASSERT_TRUE(tapWhenShown([&] {
      auto* equip = shown<ItemEquipLayer>();
      return equip ? child(equip, {ItemEquipLayer::kPanelTag, kEquipStartTag}) : nullptr;
    })) << "no equipment Start";
    ASSERT_TRUE(runUntil([&] { return shown<MatchPlayerLayer>() != nullptr; }, kScreenTimeout));
  }
  // On the match screen: the opponent's card, Start, and the battle running.
  void startPairedBattle() {
    // The opponent's card shows once the server has paired the two; then Start.
    ASSERT_TRUE(tapWhenShown(
        [&]() -> engine::Node* {
          auto* match = shown<MatchPlayerLayer>();
          return match && match->getRivalCard() && match->getStartButton() &&
                         match->getStartButton()->isEnabled()
                     ? match->getStartButton()
                     : nullptr;
        },
        kMatchTimeout))
        << "nobody paired";
    ASSERT_TRUE(runUntil([&] { return playerBoard() && playerBoard()->getState() == kGameWorldStateRunning; },
                         kMatchTimeout))
        << "no battle";
  }

  bool fruitReady() const {
    GameWorldLayer* board = playerBoard();
    GameEntity* fruit = board ? board->getCurrentTile() : nullptr;
    return board && board->getState() == kGameWorldStateRunning && fruit &&
           fruit->state == kEntityStateEntering;
  }
  // How many fruits of the waiting kind the waiting fruit would join in each column; -1 for a full one.
  std::array<int, kColumns> columnScores() const { return test::columnScores(playerBoard()); }
  void tapColumn(int column) {
    const engine::Point origin = playerBoard()->getWorldOrigin();
    driver->tapAt({origin.x + (column + 0.5f) * kCell, origin.y + kTapRow * kCell});
  }
  // Drops every waiting fruit where `choose` says until the end dialog opens, or for so many seconds.
  GameEndDialogLayer* play(const std::function<int(const std::array<int, kColumns>&)>& choose,
                           float seconds = kBattleTimeout) {
    runUntil(
        [&] {
          if (endDialog()) return true;
          if (fruitReady()) {
            const int column = choose(columnScores());
            if (column >= 0) tapColumn(column);
          }
          return false;
        },
        seconds);
    return endDialog();
  }
  // Waits, dropping nothing, until the board has not changed for a while.
  bool waitForRest() {
    std::string last;
    int still = 0;
    return runUntil(
        [&] {
          const std::string now = test::print(playerBoard()->getGameWorldContent());
          still = now == last ? still + 1 : 0;
          last = now;
          return still > kRestFrames;
        },
        kScreenTimeout);
  }
  std::string boards() const {
    BattleMain* screen = battleScreen();
    return "own:\n" + piecesOf(screen->getGameWorldLayer()->getGameWorldContent()) + "mirror:\n" +
           piecesOf(screen->getSmallGameWorldLayer()->getGameWorldContent());
  }

  static constexpr int kEquipStartTag = 21;

  AppDelegate app;
  std::unique_ptr<GameDriver> driver;
  // Every state that the battle screen's two boards pass through, frame by frame, for following a mirror
  // that parted from the board it shows; none when null.
  std::unique_ptr<std::ofstream> trace;
  std::string lastOwn, lastMirror;
};

using test::bestColumn;
using test::worstColumn;

struct Outcome {
  bool won = false;
  std::string own, mirror;
};

Outcome readOutcome(const std::filesystem::path& file) {
  std::ifstream in(file);
  Outcome outcome;
  std::string line, *part = nullptr;
  while (std::getline(in, line)) {
    if (line == "won" || line == "lost") {
      outcome.won = line == "won";
    } else if (line == "own:") {
      part = &outcome.own;
    } else if (line == "mirror:") {
      part = &outcome.mirror;
    } else if (part) {
      *part += line + "\n";
    }
  }
  return outcome;
}

// Waits for a file that the other process writes.
bool waitForFile(GameProcess& game, const std::filesystem::path& file) {
  return game.runUntil([&] { return std::filesystem::exists(file); }, kMeetTimeout);
}

// One player's whole game in this (forked) process. Some seconds into the battle both players stop, let
// their boards come to rest and write both boards (`<name>.rest`); then they play to the end, where each
// writes the result and both boards again (`<name>.txt`).
void playOnePlayer(const ServerProcess& server, const std::filesystem::path& folder, const std::string& name,
                   const std::string& other, bool losing) {
  GameProcess game(server, folder / name);
  game.trace = std::make_unique<std::ofstream>(pictureFolder() / (name + ".trace"));
  const auto failed = [&] {
    if (testing::Test::HasFatalFailure())
      game.driver->saveScreenshot(pictureFolder() / (name + "-failed.png"));
    return testing::Test::HasFatalFailure();
  };
  game.reachMainMenu(name, losing ? 2 : 1);
  if (failed()) return;
  game.driver->saveScreenshot(pictureFolder() / (name + "-menu.png"));
  game.reachMatchScreen();
  if (failed()) return;
  game.startPairedBattle();
  if (failed()) return;
  const auto choose = losing ? worstColumn : bestColumn;
  ASSERT_EQ(game.play(choose, kPlayBeforeRest), nullptr) << name << ": the battle ended too soon";

  // Both at rest: each waits for the other's board to be still and for its last moves to arrive, then writes
  // both boards. The soil rises on a clock of its own, so a round in which either board moved is played
  // again.
  bool agreed = false;
  for (int round = 0; round < kRestRounds && !agreed; ++round) {
    const auto meet = [&](const std::string& step, const std::string& text) {
      const std::string suffix = "." + step + std::to_string(round);
      std::ofstream(folder / (name + suffix + ".part")) << text;
      std::filesystem::rename(folder / (name + suffix + ".part"), folder / (name + suffix));
      EXPECT_TRUE(waitForFile(game, folder / (other + suffix))) << name << " " << suffix;
      game.runFor(kSettleSeconds);
      std::ifstream in(folder / (other + suffix));
      return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    ASSERT_TRUE(game.waitForRest()) << name;
    const std::string still = game.boards();
    meet("still", still);
    const std::string boards = game.boards();
    meet("rest", boards);
    const bool unmoved =
        game.boards().substr(0, still.find("mirror:")) == still.substr(0, still.find("mirror:"));
    agreed = meet("same", unmoved ? "1" : "0") == "1" && unmoved;
    if (agreed) std::ofstream(folder / (name + ".rest")) << boards;
  }
  ASSERT_TRUE(agreed) << name << ": the boards never rested together";
  game.driver->saveScreenshot(pictureFolder() / (name + "-rest.png"));

  GameEndDialogLayer* end = game.play(choose);
  ASSERT_NE(end, nullptr) << name << ": the battle did not end";
  game.runFor(kSettleSeconds);
  game.driver->saveScreenshot(pictureFolder() / (name + "-end.png"));
  std::ofstream(folder / (name + ".txt")) << (end->isWin() ? "won" : "lost") << "\n" << game.boards();

  // On to another battle against the same opponent, which the loser leaves through the pause popup: a loss
  // for the one who left, a win for the other.
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kNextBattle); })) << name;
  game.startPairedBattle();
  if (failed()) return;
  if (losing) {
    game.runFor(kBeforeLeaving);
    ASSERT_TRUE(game.driver->tap(game.battleScreen()->getPauseButton()));
    ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
      auto* pause = game.shown<PopWindows>();
      return pause ? pause->getExitButton() : nullptr;
    })) << name;
  }
  end = game.play(bestColumn);
  ASSERT_NE(end, nullptr) << name << ": the second battle did not end";
  EXPECT_EQ(end->isWin(), !losing) << name;
  game.runFor(kSettleSeconds);
  game.driver->saveScreenshot(pictureFolder() / (name + "-left.png"));
}

pid_t forkPlayer(const ServerProcess& server, const std::filesystem::path& folder, const std::string& name,
                 const std::string& other, bool losing) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The game's own log lines go to a file of the player's; test failures stay on the test's output.
    std::freopen((pictureFolder() / (name + ".log")).c_str(), "w", stderr);
    playOnePlayer(server, folder, name, other, losing);
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  return child;
}

TEST(TwoPlayers, LoggedInAndPairedTheyFightToAResultAndEachMirrorEqualsTheOtherBoard) {
  Folder folder;
  const std::array<std::string, 2> names{"ももこ", "りんた"};
  ServerProcess server(folder.path(), ownAddress());
  for (int player = 0; player < 2; ++player) {
    seedPlayer(server.database(), homeWithDevice(folder.path() / names[player], player + 1));
  }
  ASSERT_TRUE(server.start());

  std::array<pid_t, 2> children{};
  for (int player = 0; player < 2; ++player) {
    children[player] = forkPlayer(server, folder.path(), names[player], names[1 - player], player == 1);
  }
  for (int player = 0; player < 2; ++player) {
    int status = 1;
    ::waitpid(children[player], &status, 0);
    EXPECT_EQ(status, 0) << names[player];
  }
  // At rest, each mirror shows the other's board.
  const Outcome winnerAtRest = readOutcome(folder.path() / (names[0] + ".rest"));
  const Outcome loserAtRest = readOutcome(folder.path() / (names[1] + ".rest"));
  ASSERT_FALSE(winnerAtRest.own.empty());
  ASSERT_FALSE(loserAtRest.own.empty());
  EXPECT_EQ(winnerAtRest.mirror, loserAtRest.own);
  EXPECT_EQ(loserAtRest.mirror, winnerAtRest.own);

  // The full board loses. Its last moves went out before its end did, so the winner's mirror shows it as it
  // ended; the winner's board plays on until the result reaches it, and those moves are no longer relayed.
  const Outcome winner = readOutcome(folder.path() / (names[0] + ".txt"));
  const Outcome loser = readOutcome(folder.path() / (names[1] + ".txt"));
  ASSERT_FALSE(loser.own.empty());
  EXPECT_TRUE(winner.won);
  EXPECT_FALSE(loser.won);
  EXPECT_EQ(winner.mirror, loser.own);
}

// A player alone: nobody comes, so after the search's wait the robot takes the opponent's place, and the
// battle against it is left through the pause popup for a loss.
void playAgainstTheRobot(const ServerProcess& server, const std::filesystem::path& folder,
                         const std::string& name) {
  GameProcess game(server, folder / name);
  game.reachMainMenu(name, 3);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  game.reachMatchScreen();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  game.startPairedBattle();
  if (testing::Test::HasFatalFailure())
    return game.driver->saveScreenshot(pictureFolder() / "robot-failed.png");
  EXPECT_TRUE(ModleFactory::shardModleFactory()->modle<BattleModle>()->robotBattle);
  game.runFor(kBeforeLeaving);
  game.driver->saveScreenshot(pictureFolder() / "robot-battle.png");
  ASSERT_TRUE(game.driver->tap(game.battleScreen()->getPauseButton()));
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* pause = game.shown<PopWindows>();
    return pause ? pause->getExitButton() : nullptr;
  }));
  ASSERT_TRUE(game.runUntil([&] { return game.endDialog() != nullptr; }, kScreenTimeout));
  EXPECT_FALSE(game.endDialog()->isWin());
}

TEST(TwoPlayers, WhenNobodyComesTheRobotIsTheOpponent) {
  Folder folder;
  const std::string name = "ひとり";
  ServerProcess server(folder.path(), ownAddress());
  seedPlayer(server.database(), homeWithDevice(folder.path() / name, 3));
  ASSERT_TRUE(server.start());
  const pid_t child = ::fork();
  if (child == 0) {
    std::freopen((pictureFolder() / (name + ".log")).c_str(), "w", stderr);
    playAgainstTheRobot(server, folder.path(), name);
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 1;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace kz
