/*
 * Plays the whole game by taps against a live server, in a process of its own. A journey prepares
 * a player and a home, forks, builds a GameProcess in the child and moves from the login to a
 * battle, each stage starting from the screen that the one before it reached. The waits end up in
 * run(), which tests a condition, steps the driver one frame and sleeps to keep pace with the wall
 * clock. The screen lookups give null while their screen is absent, so they can be polled as
 * conditions. Failures are recorded by gtest, and the child's exit code carries them to the
 * parent.
 */
#include "Tests/Support/Journey/GameProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/Entities/GameEntity.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Layers/Creation/CreationLayer.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Ladder/LadderJoinInfoDialog.h"
#include "Classes/Layers/Login/LoginGameLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Match/MatchPlayerLayer.h"
#include "Classes/Layers/Notice/AnnouncementLayer.h"
#include "Classes/Modles/GuideModle.h"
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
#include "Tests/Support/Journey/OfflineGame.h"
#include "Tests/Support/Journey/ServerProcess.h"

namespace kz::test {

using engine::test::GameDriver;
using Wall = std::chrono::steady_clock;

namespace {
// The client data of a player who has been through every tutorial, with the sounds on.
constexpr int kDone = GuideModle::kGuideFinished;
constexpr int kOn = 1;
constexpr int kRows = GameWorldContentComponent::kRows;
constexpr int kFreeFloors = 3;
constexpr int64_t kMicrosPerSecond = 1'000'000;
}  // namespace

server::Player settledPlayer(const std::string& device) {
  server::Player player;
  player.device = device;
  player.clientData = {kDone, kDone, 0, 0, kOn, kOn, 1, kDone, kDone, kDone, kDone};
  // The server's day when it starts.
  const int64_t today = server::dayOf(ServerProcess::kClockStart);
  player.day = today;
  player.loginDay = today;
  player.loginStreak = 1;
  player.created = ServerProcess::kClockStart;
  return player;
}

void seedPlayer(const std::filesystem::path& db, const std::string& device) {
  server::Database database(db);
  server::PlayerStore store(database);
  server::Player player = settledPlayer(device);
  player.level = SeededPlayer::kLevel;
  player.power = SeededPlayer::kEnergy;
  player.gold = SeededPlayer::kGold;
  player.raceCount = SeededPlayer::kLadderEntries;
  player.pveFree = kFreeFloors;
  player.pveUnlock = SeededPlayer::kFloor;
  player.pveLast = SeededPlayer::kFloor;
  store.create(player);
}

std::string deviceOf(int number) {
  // One character more than the id, for the terminating null.
  char id[desktop::DeviceId::kLength + 1];
  // Hexadecimal, padded with zeros to 32 digits: 26 becomes thirty zeros and "1a".
  std::snprintf(id, sizeof id, "%032x", number);
  return id;
}

std::string homeWithDevice(const std::filesystem::path& home, int number) {
  std::filesystem::create_directories(home);
  const std::string id = deviceOf(number);
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // game can read it.
  std::ofstream(home / desktop::DeviceId::kFileName) << id << "\n";
  return id;
}

pid_t forkGame(const std::filesystem::path& log, const std::function<void()>& play) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The game's own log lines go to a file of the player's; test failures stay on the test's output.
    std::freopen(log.c_str(), "w", stderr);
    play();
    // _exit skips the flushing that a normal exit does, so buffered output, test failures
    // included, would be lost without this. It also skips the static destructors and exit handlers
    // that the child inherited from the parent.
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  return child;
}

bool passed(pid_t child) {
  // Starts as a failure, so a wait that reports nothing does not count as a pass. A child killed
  // by a signal leaves a status other than 0 as well.
  int status = 1;
  ::waitpid(child, &status, 0);
  return status == 0;
}

bool passedInChild(const std::filesystem::path& log, const std::function<void()>& play) {
  return passed(forkGame(log, play));
}

GameProcess::GameProcess(const ServerProcess& server, const std::filesystem::path& home, Options options)
    : options_(std::move(options)) {
  // Comes before the driver is built, so the server's address is set by the time the game is
  // launched.
  server.pointTheGameAt();
  GameDriver::Options driving;
  driving.home = home;
  driving.drawing = true;
  // The server's clock counts in seconds, the driver's start in microseconds.
  if (options_.serverClockStart) driving.startWallMicros = server.now() * kMicrosPerSecond;
  driver = std::make_unique<GameDriver>(app, driving);
  // The driver is built with drawing for the screenshots; ordinary frames go without it.
  engine::Director::getInstance()->setDrawingEnabled(false);
  InterfaceAndroid::setJavaPart(std::make_unique<desktop::DesktopJavaPart>(home.string()));
}

GameProcess::~GameProcess() {
  // The picture has to be taken while the driver still holds the last scene.
  if (!options_.failurePicture.empty() && testing::Test::HasFailure())
    driver->saveScreenshot(options_.failurePicture);
  // The driver goes first, so that whatever the game calls on its way out still finds the Java
  // part in place.
  driver.reset();
  InterfaceAndroid::setJavaPart(nullptr);
}

bool GameProcess::runUntil(const std::function<bool()>& condition, float timeoutSeconds) {
  return run(condition, timeoutSeconds, options_.wallShareOfTimeout);
}

void GameProcess::runFor(float seconds) {
  // The condition never holds and the wall share is 0, so the length is counted in frames alone,
  // however long they take.
  run([] { return false; }, seconds, 0);
}

// The one loop behind runUntil and runFor. The condition is tested before each step, so one that
// holds already costs no frame, and a condition with side effects, such as the one in play(), acts
// once between two frames.
bool GameProcess::run(const std::function<bool()>& condition, float timeoutSeconds,
                      float wallShareOfTimeout) {
  const auto start = Wall::now();
  const int frames = int(timeoutSeconds * GameDriver::kFramesPerSecond);
  const auto wallEnd = start + std::chrono::duration_cast<Wall::duration>(
                                   std::chrono::duration<float>(timeoutSeconds * wallShareOfTimeout));
  // Goes on until both the frames and the wall time are used up. With a timeout of 20 and a share
  // of 0.5, a wait whose frames are done after 4 wall seconds keeps stepping until 10 have passed.
  for (int frame = 0; frame < frames || Wall::now() < wallEnd; ++frame) {
    if (condition()) return true;
    driver->step();
    if (trace && battleScreen() && battleScreen()->getGameWorldLayer()) {
      const std::string own = pieces(battleScreen()->getGameWorldLayer()->getGameWorldContent());
      const std::string mirror = pieces(battleScreen()->getSmallGameWorldLayer()->getGameWorldContent());
      // Just the changes are written. The last states are members, so a board that stays the same
      // from one wait to the next is not written again.
      if (own != lastOwn_) *trace << "OWN " << driver->framesRun() << "\n" << own;
      if (mirror != lastMirror_) *trace << "MIRROR " << driver->framesRun() << "\n" << mirror;
      lastOwn_ = own;
      lastMirror_ = mirror;
    }
    Wall::time_point next = Wall::now() + options_.breath;
    if (options_.speedUp > 0) {
      // Paced from the start of this wait and not from the frame before, so a slow frame is made
      // up for by shorter sleeps after it. With speedUp 2, one game second's frames take at least
      // half a wall second. The later of this moment and the breath's wins.
      const auto paced =
          start + std::chrono::microseconds(int64_t(float(frame + 1) * 1'000'000 /
                                                    (GameDriver::kFramesPerSecond * options_.speedUp)));
      next = std::max(next, std::chrono::time_point_cast<Wall::duration>(paced));
    }
    std::this_thread::sleep_until(next);
  }
  // One more test for what the last step brought about. With a timeout of 0 the loop does not run,
  // and this is the single test.
  return condition();
}

engine::Node* GameProcess::child(engine::Node* node, std::initializer_list<int> tags) {
  // A missing step turns the rest of the path into null, so a caller can pass a screen that may
  // lack some of the nodes.
  for (int tag : tags) node = node ? node->getChildByTag(tag) : nullptr;
  return node;
}

// The timeout covers the wait for the target to show; the opening's time comes on top of it.
bool GameProcess::tapWhenShown(const std::function<engine::Node*()>& target, float timeout) {
  const auto found = [&] {
    engine::Node* node = target();
    return node && node->isRunning() && node->isVisibleInTree();
  };
  if (!runUntil(found, timeout)) return false;
  runFor(kOpening);
  // The target is asked for anew, because the node seen before the opening may have been replaced
  // or removed while it played.
  return found() && driver->tap(target());
}

engine::ControlButton* GameProcess::button(const std::string& title) const {
  return driver->find<engine::ControlButton>([&](engine::ControlButton* button) {
    return button->isVisibleInTree() && button->getTitleForState(engine::Control::kStateNormal) == title;
  });
}

BattleMain* GameProcess::battleScreen() const {
  auto* scene = dynamic_cast<BattleScene*>(driver->runningScene());
  return scene ? scene->getBattleMain() : nullptr;
}

GameWorldLayer* GameProcess::playerBoard() const {
  BattleMain* screen = battleScreen();
  return screen ? screen->getGameWorldLayer() : nullptr;
}

GameEndDialogLayer* GameProcess::endDialog() const { return driver->find<GameEndDialogLayer>(); }

bool GameProcess::login() {
  if (!driver->launch()) return false;
  // Gives null until the login's setup is done, so a button that shows earlier is not tapped.
  return tapWhenShown([&]() -> engine::Node* {
    auto* screen = shown<LoginGameLayer>();
    return screen && LoginGameLayer::isSetUp()
               ? child(screen, {LoginGameLayer::kButtonPanel, LoginGameLayer::kLoginButton})
               : nullptr;
  });
}

// A failed ASSERT ends this function and not its caller, here as in the other void stages. A
// journey that must stop there has to ask gtest for a fatal failure itself.
void GameProcess::reachMainMenu() {
  ASSERT_TRUE(login()) << "no login button";
  ASSERT_TRUE(runUntil([&] { return shown<StartLayer>() != nullptr; }, kScreenTimeout)) << "no main menu";
  closeAnnouncements({});
}

void GameProcess::reachMainMenu(const std::string& name, int pet, const std::filesystem::path& pictures) {
  ASSERT_TRUE(login()) << "no login button";
  // Waits for the edit box as well as the layer, since the next steps use it without a check.
  ASSERT_TRUE(runUntil([&] { return shown<CreationLayer>() && shown<CreationLayer>()->getEditBox(); },
                       kScreenTimeout))
      << "no player creation";
  CreationLayer* creation = shown<CreationLayer>();
  // The tap opens the box for typing, and the return key after the name ends the input.
  ASSERT_TRUE(driver->tap(creation->getEditBox()));
  ASSERT_TRUE(driver->type(name));
  driver->pressReturn();
  ASSERT_TRUE(driver->tap(child(creation, {CreationLayer::kContainer, CreationLayer::kPetButtonBase + pet})));
  driver->saveScreenshot(pictures / (name + "-creation.png"));
  ASSERT_TRUE(tapWhenShown([&] { return button(kConfirm); })) << "no OK";
  ASSERT_TRUE(runUntil([&] { return shown<StartLayer>() != nullptr; }, kScreenTimeout)) << "no main menu";
  closeAnnouncements(pictures / (name + "-notices.png"));
}

void GameProcess::closeAnnouncements(const std::filesystem::path& picture) {
  ASSERT_TRUE(tapWhenShown([&]() -> engine::Node* {
    auto* notices = shown<AnnouncementLayer>();
    return notices ? notices->getChildByTag(AnnouncementLayer::kCloseControl) : nullptr;
  })) << "no announcements";
  if (!picture.empty()) driver->saveScreenshot(picture);
  // Returns once the layer has gone, so the next stage does not begin with the notices still on
  // the screen.
  ASSERT_TRUE(runUntil([&] { return !shown<AnnouncementLayer>(); }, kScreenTimeout));
}

void GameProcess::reachMatchScreen() {
  ASSERT_TRUE(tapWhenShown([&]() -> engine::Node* {
    auto* menu = shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kPvpButton) : nullptr;
  })) << "no PvP button";
  startFromEquipment();
}

void GameProcess::reachLadderSearch() {
  ASSERT_TRUE(tapWhenShown([&]() -> engine::Node* {
    auto* menu = shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kLadderButton) : nullptr;
  })) << "no ladder button";
  ASSERT_TRUE(tapWhenShown([&]() -> engine::Node* {
    // The title is looked up just while the dialog shows, because button() searches the whole
    // scene.
    return shown<LadderJoinInfoDialog>() ? button(kJoinLadder) : nullptr;
  })) << "no ladder join screen";
  startFromEquipment();
}

void GameProcess::startFromEquipment() {
  ASSERT_TRUE(tapWhenShown([&] {
    auto* equip = shown<ItemEquipLayer>();
    return equip ? child(equip, {ItemEquipLayer::kPanelTag, kEquipStartTag}) : nullptr;
  })) << "no equipment Start";
  ASSERT_TRUE(runUntil([&] { return shown<MatchPlayerLayer>() != nullptr; }, kScreenTimeout)) << "no match";
}

void GameProcess::startPairedBattle(float timeout) {
  // The opponent's card shows once the server has paired the two; then Start.
  ASSERT_TRUE(tapWhenShown(
      [&]() -> engine::Node* {
        auto* match = shown<MatchPlayerLayer>();
        return match && match->getRivalCard() && match->getStartButton() &&
                       match->getStartButton()->isEnabled()
                   ? match->getStartButton()
                   : nullptr;
      },
      timeout))
      << "nobody paired";
  // Start does not mean that the board runs at once, so the battle counts as begun when the
  // board's state says so.
  ASSERT_TRUE(runUntil([&] { return playerBoard() && playerBoard()->getState() == kGameWorldStateRunning; },
                       kMatchTimeout))
      << "no battle";
}

bool GameProcess::fruitReady() const {
  GameWorldLayer* board = playerBoard();
  GameEntity* fruit = board ? board->getCurrentTile() : nullptr;
  // Between two drops the current piece can be missing or in another state. The functions that tap
  // or score use the board unchecked, so they are to be called after this gave true.
  return board && board->getState() == kGameWorldStateRunning && fruit &&
         fruit->state == kEntityStateEntering;
}

std::array<int, GameProcess::kColumns> GameProcess::columnScores() const {
  return test::columnScores(playerBoard());
}

// Takes the scores by value and marks columns in the copy. With 10 rows and freeRows 2, a landing
// row of 8 or 9 turns into -1 and row 7 keeps its score. A full column's negative row does not
// meet the test, but columnScores() has given it -1 already.
std::array<int, GameProcess::kColumns> GameProcess::scoresBelow(std::array<int, kColumns> scores,
                                                                int freeRows) const {
  for (int column = 0; column < kColumns; ++column) {
    if (playerBoard()->getGameWorldContent()->getTopEmptyRowOfColumn(column) >= kRows - freeRows)
      scores[column] = -1;
  }
  return scores;
}

void GameProcess::tapColumn(int column) {
  const engine::Point origin = playerBoard()->getWorldOrigin();
  // The half cell aims at the middle of the column: column 2 is tapped 2.5 cells to the right of
  // the origin.
  driver->tapAt({origin.x + (column + 0.5f) * kCell, origin.y + kTapRow * kCell});
}

// The taps are made inside the wait's condition, which answers false after them so that the frames
// go on. `choose` is asked again in every frame in which a fruit waits, and a negative answer
// leaves the fruit for the next frame. The result is null when the time runs out first.
GameEndDialogLayer* GameProcess::play(const std::function<int(const std::array<int, kColumns>&)>& choose,
                                      float seconds) {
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

bool GameProcess::waitForRest() {
  std::string last;
  int still = 0;
  return runUntil(
      [&] {
        const std::string now = print(playerBoard()->getGameWorldContent());
        // Counts the frames in a row that look like the one before. Any change sets it back to 0,
        // so the board has to hold still for more than kRestFrames frames in one stretch.
        still = now == last ? still + 1 : 0;
        last = now;
        return still > kRestFrames;
      },
      kScreenTimeout);
}

// Needs a battle on the screen, unlike standing(), which gives an empty text without one.
std::string GameProcess::boards() const {
  BattleMain* screen = battleScreen();
  return "own:\n" + pieces(screen->getGameWorldLayer()->getGameWorldContent()) + "mirror:\n" +
         pieces(screen->getSmallGameWorldLayer()->getGameWorldContent());
}

std::string GameProcess::standing() const {
  BattleMain* screen = battleScreen();
  if (!screen) return {};
  std::string text = "own:\n" + print(screen->getGameWorldLayer()->getGameWorldContent());
  // A battle without a computer's board gives the player's part alone.
  if (AIGameWorldLayer* computer = screen->getAIGameWorldLayer()) {
    text += "computer:\n" + print(computer->getGameWorldContent());
  }
  return text;
}

}  // namespace kz::test
