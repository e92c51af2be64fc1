#pragma once
// One game process's part of a journey against the real server: the whole application, set to reach the
// server of the test, played by taps through the game driver at a pace of the wall clock's that the journey
// chooses. It reaches the main menu from the title screen through the login and the player creation, goes
// through the equipment screen to match-making and plays the battle screen's board; journeys of other screens
// build on it. One per process (the driver's rule): a journey forks a process for each player (`forkGame`).

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <sys/types.h>

#include "Classes/AppDelegate.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Engine/Ui/ControlButton.h"
#include "Server/Store/Player.h"
#include "Tests/Support/Driver/GameDriver.h"

namespace kz {

class BattleMain;
class GameEndDialogLayer;
class GameWorldLayer;

namespace test {

class ServerProcess;

// What a seeded player has: a level and tower floor that open PvP and the ladder, every tutorial behind him.
struct SeededPlayer {
  static constexpr int kLevel = 12;
  static constexpr int kEnergy = 5;
  static constexpr int kGold = 5000;
  static constexpr int kFloor = 11;
  static constexpr int kLadderEntries = 3;
};

// A player record for the store before the server starts: the device's, with every tutorial behind him, the
// sounds on, and the day of the test servers' start (`ServerProcess::kClockStart`) counted as logged in.
server::Player settledPlayer(const std::string& device);
// A player record made before the server starts: the device that logs in, with no name yet (so the game
// shows the player creation), the `SeededPlayer` totals, and today's login already counted.
void seedPlayer(const std::filesystem::path& db, const std::string& device);
// The device id that `number` makes.
std::string deviceOf(int number);
// That device id kept in a fresh home, as the desktop program keeps it.
std::string homeWithDevice(const std::filesystem::path& home, int number);
// Runs `play` in a forked process whose game log goes to `log`; the child exits 0 when no test failed.
pid_t forkGame(const std::filesystem::path& log, const std::function<void()>& play);
// Waits for a forked game and tells whether it passed.
bool passed(pid_t child);
// Runs `play` in a forked process, as `forkGame`, and waits for it: true when it passed.
bool passedInChild(const std::filesystem::path& log, const std::function<void()>& play);

class GameProcess {
 public:
  static constexpr float kScreenTimeout = 20;
  static constexpr float kMatchTimeout = 30;
  // Screens take taps once their opening has played.
  static constexpr float kOpening = 1.5f;
  static constexpr float kBattleTimeout = 150;
  static constexpr int kColumns = GameWorldContentComponent::kColumns;
  static constexpr float kCell = GameWorldContentComponent::kCellSize;
  static constexpr int kEquipStartTag = 21;

  // How the frames keep pace with the wall clock, and what the game's clock starts at.
  struct Options {
    // Game seconds to a wall second at the most: the server answers in real time, and the game's own timers
    // (the robot's, the ready-go) must not run ahead of it. 0 sets no such bound.
    float speedUp = 1;
    // The wall-clock moment each frame is given at the least, for the server's answers to come.
    std::chrono::milliseconds breath{0};
    // A loaded machine answers late: a wait lasts its frames, and this share of its time on the wall clock
    // too.
    float wallShareOfTimeout = 0;
    // The game's clock starts at the server's present, for a server that counts days, free games and
    // energy in real time; otherwise at the driver's fixed day.
    bool serverClockStart = false;
    // Where a failed journey leaves a screenshot of its last frame; none when empty.
    std::filesystem::path failurePicture;
  };

  GameProcess(const ServerProcess& server, const std::filesystem::path& home, Options options);
  GameProcess(const ServerProcess& server, const std::filesystem::path& home)
      : GameProcess(server, home, Options()) {}
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Frames at the options' pace until the condition holds; false when the timeout has passed.
  bool runUntil(const std::function<bool()>& condition, float timeoutSeconds = kScreenTimeout);
  void runFor(float seconds);
  template <typename T>
  T* shown() const {
    return driver->find<T>([](T* node) { return node->isRunning() && node->isVisibleInTree(); });
  }
  static engine::Node* child(engine::Node* node, std::initializer_list<int> tags);
  // Waits for the target to show, lets its screen open, and taps it.
  bool tapWhenShown(const std::function<engine::Node*()>& target, float timeout = kScreenTimeout);

  engine::ControlButton* button(const std::string& title) const;
  BattleMain* battleScreen() const;
  GameWorldLayer* playerBoard() const;
  GameEndDialogLayer* endDialog() const;

  // From the logo through the login button to whatever comes after it.
  bool login();
  // From the logo through the login and the player creation to the main menu; pictures go to `pictures`.
  void reachMainMenu(const std::string& name, int pet, const std::filesystem::path& pictures);
  // From the logo through the login of a player the server knows to the main menu.
  void reachMainMenu();
  // From the main menu's PvP button through the equipment screen to the match screen.
  void reachMatchScreen();
  // From the main menu's ladder button through the join screen, which takes the fee, and the equipment screen
  // to the ladder's match-making.
  void reachLadderSearch();
  // The equipment screen's Start, which leads to the match screen.
  void startFromEquipment();
  // On the match screen: the opponent's card within `timeout`, Start, and the battle running.
  void startPairedBattle(float timeout = kMatchTimeout);

  bool fruitReady() const;
  // How many fruits of the waiting kind the waiting fruit would join in each column; -1 for a full one.
  std::array<int, kColumns> columnScores() const;
  // The scores with every column whose waiting fruit would land in the top `freeRows` rows marked full.
  std::array<int, kColumns> scoresBelow(std::array<int, kColumns> scores, int freeRows) const;
  void tapColumn(int column);
  // Drops every waiting fruit where `choose` says until the end dialog opens, or for so many seconds.
  GameEndDialogLayer* play(const std::function<int(const std::array<int, kColumns>&)>& choose,
                           float seconds = kBattleTimeout);
  // Waits, dropping nothing, until the board has not changed for a while.
  bool waitForRest();
  // The battle screen's two boards (`test::pieces`), the player's and the mirror.
  std::string boards() const;
  // The player's and the computer's real boards as the board printer draws them, each piece with its state
  // marks, for telling a board held for good from a long battle; empty outside a battle.
  std::string standing() const;

  AppDelegate app;
  std::unique_ptr<engine::test::GameDriver> driver;
  // Every state that the battle screen's two boards pass through, frame by frame, for following a mirror
  // that parted from the board it shows; none when null.
  std::unique_ptr<std::ofstream> trace;

 private:
  static constexpr const char* kConfirm = "けってい";
  static constexpr const char* kJoinLadder = "参加する";
  // Taps land in the middle of the board, clear of the skill slots above it and the items in its bottom row.
  static constexpr float kTapRow = 4.5f;
  static constexpr int kRestFrames = engine::test::GameDriver::kFramesPerSecond;

  bool run(const std::function<bool()>& condition, float timeoutSeconds, float wallShareOfTimeout);
  // The main menu's announcements, which open by themselves after a login, read and closed.
  void closeAnnouncements(const std::filesystem::path& picture);

  Options options_;
  std::string lastOwn_, lastMirror_;
};

}  // namespace test
}  // namespace kz
