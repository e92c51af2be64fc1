// The offline game as a player reaches it: from the title screen by taps alone, through the real
// application with the shipped data. A battle won by good drops until the computer's board is full, the end
// dialog's "again", a battle lost by bad drops until the player's own board is full, another battle left
// through the pause popup, and the way back to the title screen. And the same seed, clock and taps give the
// same battle.

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/PopWindows.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Scenes/StartScene.h"
#include "Engine/Core/Values.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Journey/OfflineGame.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

using test::kAgainButton;
using test::kOfflineButton;
using test::kTitleButton;
using test::OfflineGame;

constexpr int kColumns = OfflineGame::kColumns;
constexpr float kScreenTimeout = OfflineGame::kScreenTimeout;
constexpr int kReadyGoEffect = 35;
constexpr int kLosingAttempts = 5;

std::filesystem::path pictureFolder() { return engine::test::pictureFolder("offline-road"); }

using test::bestColumn;
using test::boardsOf;
using test::worstColumn;

TEST(OfflineRoad, FromTheTitleByTapsAloneBattlesAreWonLostAndLeft) {
  OfflineGame game(true);
  ASSERT_TRUE(game.reachTitle());
  game.driver->saveScreenshot(pictureFolder() / "title.png");

  // The offline game: ready-go, then both boards play.
  auto effects =
      test::BusRecorder::listen({kMsgPlayGlobalEffect}, CCMessageManager::defaultManager()->getBusObject());
  ASSERT_TRUE(game.tapButton(kOfflineButton));
  ASSERT_NE(game.battleScreen(), nullptr);
  EXPECT_EQ(ModleFactory::shardModleFactory()->modle<BattleModle>()->gameMode, kGameModeLocal);
  AIGameWorldLayer* computer = game.computerBoard();
  ASSERT_NE(computer, nullptr);
  EXPECT_FALSE(computer->isVisible());
  ASSERT_NE(computer->getAILogic(), nullptr);  // the offline game's floor has its opponent
  ASSERT_TRUE(game.reachRunningBattle());
  effects->stop();
  int readyGo = 0;
  for (const auto& message : effects->messages) {
    auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
    auto* type = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("type")) : nullptr;
    readyGo += type && type->getValue() == kReadyGoEffect ? 1 : 0;
  }
  EXPECT_EQ(readyGo, 1);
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

  // Again: new battles played by bad drops until one is lost because the player's own board is full (the
  // computer may still fill its board first now and then; then the player goes again).
  GameEndDialogLayer* lost = nullptr;
  for (int attempt = 0; attempt < kLosingAttempts && !lost; ++attempt) {
    ASSERT_TRUE(game.tapButton(kAgainButton));
    ASSERT_TRUE(game.reachRunningBattle());
    GameEndDialogLayer* end = game.playUntilTheEnd(worstColumn);
    ASSERT_NE(end, nullptr) << boardsOf(game);
    if (!end->isWin()) lost = end;
  }
  ASSERT_NE(lost, nullptr);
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
  game.driver->runFor(0.5f);  // the popup's opening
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
