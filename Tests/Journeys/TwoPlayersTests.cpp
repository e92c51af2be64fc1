// Two real game processes against one real game server: each logs in by taps from the title screen, names
// its player, goes from the main menu through the equipment screen to match-making, is paired with the
// other, and plays; one drops badly until its board is full. At rest each process writes its own board and
// its mirror of the opponent's, and each mirror must equal the other process's board.

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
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
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Scenes/BattleScene.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Platform/Desktop/DesktopJavaPart.h"
#include "Platform/Desktop/DeviceId.h"
#include "Server/Core/Clock.h"
#include "Server/Store/Database.h"
#include "Server/Store/PlayerStore.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Driver/GameDriver.h"
#include "Tests/Support/Journey/OfflineGame.h"

namespace kz {
namespace {

using engine::test::GameDriver;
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
// Until the rest the careless player leaves the top rows free: a board that fills within those seconds ends
// the battle before the boards could be compared.
constexpr int kFreeRowsBeforeRest = 3;
constexpr int kRestFrames = GameDriver::kFramesPerSecond;
constexpr float kMeetTimeout = 40;
// Attacks can bounce between the boards for a while (each clear attacks, and the fruits it drops clear
// again), so a board may not come to rest in a round's wait; such a round is played again.
constexpr int kRestRounds = 6;
constexpr int kServerStartTenths = 100;
// The level that opens both PvP and the ladder on the main menu, given to the players beforehand.
constexpr int kPlayerLevel = 12;
constexpr int kPlayerEnergy = 5;
constexpr int kPlayerGold = 5000;
constexpr int kPlayerFloor = 11;
// The client data of a player who has been through every tutorial, with the sounds on.
constexpr int kDone = GuideModle::kGuideFinished;
constexpr int kOn = 1;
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

// The real server program on a loopback address of its own, on ports of the system's choice.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& folder) : address_(ownAddress()) {
    const std::filesystem::path line = folder / "server-line";
    const std::filesystem::path errors = folder / "server-errors";
    pid_ = ::fork();
    if (pid_ == 0) {
      std::freopen(line.c_str(), "w", stdout);
      std::freopen(errors.c_str(), "w", stderr);
      const std::string program = POMUPIKU_SERVER_PROGRAM;
      const std::string db = (folder / "players.db").string();
      const std::string resources = POMUPIKU_RESOURCE_DIR;
      ::execl(program.c_str(), program.c_str(), "--db", db.c_str(), "--resources", resources.c_str(),
              "--bind", address_.c_str(), "--agent-port", "0", "--login-port", "0", "--game-port", "0",
              "--http-port", "0", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int tenth = 0; tenth < kServerStartTenths && ports_.size() < 4; ++tenth) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::ifstream in(line);
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      const std::regex entry("(agent|login|game|http) [0-9.]+:([0-9]+)");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator();
           ++it)
        ports_[(*it)[1]] = std::stoi((*it)[2]);
    }
  }
  ~ServerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  bool started() const { return ports_.size() == 4; }
  const std::string& address() const { return address_; }
  int port(const std::string& name) const { return ports_.at(name); }

 private:
  std::string address_;
  pid_t pid_ = -1;
  std::map<std::string, int> ports_;
};

// A player record made before the server starts: the device that logs in, with no name yet (so the game
// shows the player creation), a level and tower floor that open PvP and the ladder, the tutorials behind
// it, and today's login already counted.
void seedPlayer(const std::filesystem::path& db, const std::string& device) {
  server::Database database(db);
  server::PlayerStore store(database);
  server::Player player;
  player.device = device;
  player.level = kPlayerLevel;
  player.power = kPlayerEnergy;
  player.gold = kPlayerGold;
  player.raceCount = 3;
  player.pveFree = 3;
  player.pveUnlock = kPlayerFloor;
  player.pveLast = kPlayerFloor;
  player.clientData = {kDone, kDone, 0, 0, kOn, kOn, 1, kDone, kDone, kDone, kDone};
  const int64_t today = server::dayOf(std::time(nullptr));
  player.day = today;
  player.loginDay = today;
  player.loginStreak = 1;
  player.created = std::time(nullptr);
  store.create(player);
}

using test::pieces;

// One game process's part: the real application played by taps against the server.
class GameProcess {
 public:
  GameProcess(const ServerProcess& server, const std::filesystem::path& home) {
    NetworkSettings& settings = NetworkSettings::shared();
    settings.serverHost = server.address();
    settings.agentPort = server.port("agent");
    settings.loginPort = server.port("login");
    settings.gameHost = server.address();
    settings.gamePort = server.port("game");
    settings.updateUrl = "http://" + server.address() + ":" + std::to_string(server.port("http"));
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
        const std::string own = pieces(battleScreen()->getGameWorldLayer()->getGameWorldContent());
        const std::string mirror = pieces(battleScreen()->getSmallGameWorldLayer()->getGameWorldContent());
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
  // The scores with every column whose waiting fruit would land in the top `freeRows` rows marked full.
  std::array<int, kColumns> scoresBelow(std::array<int, kColumns> scores, int freeRows) const {
    for (int column = 0; column < kColumns; ++column) {
      if (playerBoard()->getGameWorldContent()->getTopEmptyRowOfColumn(column) >= kRows - freeRows)
        scores[column] = -1;
    }
    return scores;
  }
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
    return "own:\n" + pieces(screen->getGameWorldLayer()->getGameWorldContent()) + "mirror:\n" +
           pieces(screen->getSmallGameWorldLayer()->getGameWorldContent());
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
  const auto chooseBeforeRest = [&](const std::array<int, kColumns>& scores) {
    return losing ? worstColumn(game.scoresBelow(scores, kFreeRowsBeforeRest)) : bestColumn(scores);
  };
  ASSERT_EQ(game.play(chooseBeforeRest, kPlayBeforeRest), nullptr) << name << ": the battle ended too soon";

  // Both at rest: each waits for the other's board to be still and for its last moves to arrive, then writes
  // both boards. The soil rises on a clock of its own, so a round in which either board moved, or did not
  // come to rest at all, is played again.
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
    const bool rested = game.waitForRest();
    const std::string still = game.boards();
    meet("still", still);
    const std::string boards = game.boards();
    meet("rest", boards);
    const bool unmoved =
        rested && game.boards().substr(0, still.find("mirror:")) == still.substr(0, still.find("mirror:"));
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

// A device id kept in a fresh home, as the desktop program keeps it.
std::string homeWithDevice(const std::filesystem::path& home, int number) {
  std::filesystem::create_directories(home);
  char id[desktop::DeviceId::kLength + 1];
  std::snprintf(id, sizeof id, "%032x", number);
  std::ofstream(home / desktop::DeviceId::kFileName) << id << "\n";
  return id;
}

TEST(TwoPlayers, LoggedInAndPairedTheyFightToAResultAndEachMirrorEqualsTheOtherBoard) {
  Folder folder;
  const std::array<std::string, 2> names{"ももこ", "りんた"};
  for (int player = 0; player < 2; ++player) {
    seedPlayer(folder.path() / "players.db", homeWithDevice(folder.path() / names[player], player + 1));
  }
  ServerProcess server(folder.path());
  ASSERT_TRUE(server.started());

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
  seedPlayer(folder.path() / "players.db", homeWithDevice(folder.path() / name, 3));
  ServerProcess server(folder.path());
  ASSERT_TRUE(server.started());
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
