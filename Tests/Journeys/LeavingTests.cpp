// Leaving the way to a battle at each step, by taps against the real server, with a partner waiting: the
// ladder's search cancelled once the partner is found, the equipment screen left, the PvP search left before
// anybody is found and again once the partner has been found and has pressed Start. After each the player
// goes on, and in the end both play a battle to its result: neither is left on a screen that no longer leads
// anywhere.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Match/MatchPlayerLayer.h"
#include "Classes/Layers/Match/RivalMessageLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Tests/Support/Journey/GameProcess.h"
#include "Tests/Support/Journey/OfflineGame.h"
#include "Tests/Support/Journey/ServerProcess.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

using test::Folder;
using test::GameProcess;
using test::ServerProcess;

constexpr const char* kBack = "もどる";
constexpr const char* kLeaver = "ゆずは";
constexpr const char* kPartner = "りく";
// The partner's answer to a step that the other has taken: short of the robot's wait on the match screen.
constexpr float kMeetTimeout = 60;
constexpr float kBeforeReturning = 1;
// How long one process waits on the wall clock for the other to reach a step. Each of the other's own waits
// is bounded by its own game clock, which a loaded machine runs slower than the wall clock.
constexpr auto kStepTimeout = std::chrono::seconds(240);
constexpr auto kStepPoll = std::chrono::milliseconds(10);

std::filesystem::path pictureFolder() { return engine::test::pictureFolder("pomupiku-leaving"); }

BattleModle& battle() { return *ModleFactory::shardModleFactory()->modle<BattleModle>(); }

void signal(const std::filesystem::path& folder, const std::string& step) {
  std::ofstream(folder / step) << 1;
}
// Waits for the other process's step without running this game's frames: its clock, and the timers that run
// on it (the robot's on the match screen), stand still until the other has caught up, however slowly it runs.
bool waitFor(const std::filesystem::path& folder, const std::string& step) {
  const auto end = std::chrono::steady_clock::now() + kStepTimeout;
  while (!std::filesystem::exists(folder / step)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kStepPoll);
  }
  return true;
}

// Taps the Return of the screen `Screen` and waits for `Next`.
template <typename Screen, typename Next>
bool returnFrom(GameProcess& game) {
  return game.tapWhenShown([&]() -> engine::Node* {
    return game.shown<Screen>() ? game.button(kBack) : nullptr;
  }) && game.runUntil([&] { return game.shown<Next>() != nullptr; }, GameProcess::kScreenTimeout);
}

void playLeaver(const ServerProcess& server, const std::filesystem::path& folder) {
  GameProcess game(server, folder / kLeaver);
  const auto failed = [&](const std::string& step) {
    if (testing::Test::HasFatalFailure())
      game.driver->saveScreenshot(pictureFolder() / (std::string(kLeaver) + "-failed-" + step + ".png"));
    return testing::Test::HasFatalFailure();
  };
  game.reachMainMenu(kLeaver, 1, pictureFolder());
  if (failed("menu")) return;

  // The ladder's search, cancelled once the partner is found: back to the equipment screen, and from there to
  // the main menu.
  game.reachLadderSearch();
  if (failed("ladder")) return;
  signal(folder, "leaver-in-ladder");
  ASSERT_TRUE(waitFor(folder, "partner-in-ladder"));
  ASSERT_TRUE(game.runUntil(
      [&] {
        auto* match = game.shown<MatchPlayerLayer>();
        return match && match->getRivalCard();
      },
      kMeetTimeout))
      << "nobody found in the ladder";
  ASSERT_TRUE((returnFrom<MatchPlayerLayer, ItemEquipLayer>(game))) << "the ladder's search was not left";
  signal(folder, "leaver-left-ladder");
  ASSERT_TRUE((returnFrom<ItemEquipLayer, StartLayer>(game))) << "the equipment screen was not left";

  // PvP: the equipment screen left, then the search left before anybody is found.
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* menu = game.shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kPvpButton) : nullptr;
  }));
  ASSERT_TRUE((returnFrom<ItemEquipLayer, StartLayer>(game))) << "the PvP equipment screen was not left";
  game.reachMatchScreen();
  if (failed("search")) return;
  game.runFor(kBeforeReturning);
  ASSERT_TRUE((returnFrom<MatchPlayerLayer, ItemEquipLayer>(game))) << "the search was not left";
  EXPECT_FALSE(battle().opponentMatched);

  // Found, and the partner ready: left again before the start.
  ASSERT_TRUE(waitFor(folder, "partner-equipped"));
  game.startFromEquipment();
  if (failed("match")) return;
  signal(folder, "leaver-searching");
  ASSERT_TRUE(waitFor(folder, "partner-searching"));
  ASSERT_TRUE(game.runUntil(
      [&] {
        auto* match = game.shown<MatchPlayerLayer>();
        return match && match->getRivalCard() && battle().battleReady;
      },
      kMeetTimeout))
      << "no partner ready";
  game.driver->saveScreenshot(pictureFolder() / "leaver-partner-ready.png");
  ASSERT_TRUE((returnFrom<MatchPlayerLayer, ItemEquipLayer>(game))) << "the paired search was not left";
  signal(folder, "leaver-left");

  // And the next battle: found again, started, and lost by bad drops.
  game.startFromEquipment();
  if (failed("again")) return;
  signal(folder, "leaver-searching-again");
  game.startPairedBattle();
  if (failed("battle")) return;
  EXPECT_FALSE(battle().robotBattle);
  GameEndDialogLayer* end = game.play(test::worstColumn);
  ASSERT_NE(end, nullptr) << "the battle did not end";
  EXPECT_FALSE(end->isWin());
}

void playPartner(const ServerProcess& server, const std::filesystem::path& folder) {
  GameProcess game(server, folder / kPartner);
  game.reachMainMenu(kPartner, 2, pictureFolder());
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const auto searchingAgain = [&](const std::string& step) {
    ASSERT_TRUE(game.runUntil(
        [&] {
          auto* match = game.shown<MatchPlayerLayer>();
          return match && !match->getRivalCard() && !match->getStartButton()->isEnabled();
        },
        GameProcess::kScreenTimeout))
        << step << ": the card of the player who left stays";
    game.driver->saveScreenshot(pictureFolder() / ("partner-searching-" + step + ".png"));
  };

  // Found in the ladder by the other, who leaves: the search goes on, and is left in turn.
  ASSERT_TRUE(waitFor(folder, "leaver-in-ladder"));
  game.reachLadderSearch();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  signal(folder, "partner-in-ladder");
  ASSERT_TRUE(waitFor(folder, "leaver-left-ladder"));
  searchingAgain("ladder");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE((returnFrom<MatchPlayerLayer, ItemEquipLayer>(game))) << "the ladder's search was not left";
  ASSERT_TRUE((returnFrom<ItemEquipLayer, StartLayer>(game))) << "the equipment screen was not left";
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* menu = game.shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kPvpButton) : nullptr;
  }));
  ASSERT_TRUE(
      game.runUntil([&] { return game.shown<ItemEquipLayer>() != nullptr; }, GameProcess::kScreenTimeout));
  signal(folder, "partner-equipped");
  ASSERT_TRUE(waitFor(folder, "leaver-searching"));
  game.startFromEquipment();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  signal(folder, "partner-searching");
  // Found; Start pressed, and the other leaves before the battle starts.
  ASSERT_TRUE(game.tapWhenShown(
      [&]() -> engine::Node* {
        auto* match = game.shown<MatchPlayerLayer>();
        return match && match->getRivalCard() && match->getStartButton()->isEnabled()
                   ? match->getStartButton()
                   : nullptr;
      },
      kMeetTimeout))
      << "nobody found";
  ASSERT_TRUE(waitFor(folder, "leaver-left"));
  // The card goes and the search starts again; then the same player is found anew and the battle is won.
  searchingAgain("pvp");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(waitFor(folder, "leaver-searching-again"));
  game.startPairedBattle();
  ASSERT_FALSE(testing::Test::HasFatalFailure()) << "stuck after the other left";
  EXPECT_FALSE(battle().robotBattle);
  GameEndDialogLayer* end = game.play(test::bestColumn);
  ASSERT_NE(end, nullptr) << "the battle did not end";
  EXPECT_TRUE(end->isWin());
  game.runFor(GameProcess::kOpening);
  game.driver->saveScreenshot(pictureFolder() / "partner-won.png");
}

TEST(Leaving, EveryStepOnTheWayToABattleCanBeLeftAndThePartnerIsNeverStuck) {
  Folder folder;
  test::seedPlayer(folder.path() / "players.db", test::homeWithDevice(folder.path() / kLeaver, 1));
  test::seedPlayer(folder.path() / "players.db", test::homeWithDevice(folder.path() / kPartner, 2));
  std::optional<ServerProcess> server(std::in_place, folder.path(), "127.0.0.232");
  ASSERT_TRUE(server->started());
  const pid_t leaver = test::forkGame(pictureFolder() / (std::string(kLeaver) + ".log"),
                                      [&] { playLeaver(*server, folder.path()); });
  const pid_t partner = test::forkGame(pictureFolder() / (std::string(kPartner) + ".log"),
                                       [&] { playPartner(*server, folder.path()); });
  EXPECT_TRUE(test::passed(leaver)) << kLeaver;
  EXPECT_TRUE(test::passed(partner)) << kPartner;
}

}  // namespace
}  // namespace kz
