// Two real game processes against one real game server: each logs in by taps from the title screen, names
// its player, goes from the main menu through the equipment screen to match-making, is paired with the
// other, and plays; one drops badly until its board is full. At rest each process writes its own board and
// its mirror of the opponent's, and each mirror must equal the other process's board.

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/PopWindows.h"
#include "Classes/Layers/Match/MatchPlayerLayer.h"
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

// After the end dialog opens, the last moves on their way through the server reach the mirrors.
constexpr float kSettleSeconds = 2;
// Long enough for the good player's groups to clear and attack.
constexpr float kPlayBeforeRest = 15;
// Until the rest the careless player leaves the top rows free: a board that fills within those seconds ends
// the battle before the boards could be compared.
constexpr int kFreeRowsBeforeRest = 3;
constexpr float kMeetTimeout = 40;
// Attacks can bounce between the boards for a while (each clear attacks, and the fruits it drops clear
// again), so a board may not come to rest in a round's wait; such a round is played again.
constexpr int kRestRounds = 6;
constexpr const char* kNextBattle = "つぎの対戦へ";
constexpr float kBeforeLeaving = 3;

// Loopback addresses kept for these tests, one per test program run.
std::string ownAddress() { return "127.0.0." + std::to_string(180 + ::getpid() % 20); }

std::filesystem::path pictureFolder() { return engine::test::pictureFolder("two-players"); }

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
  game.reachMainMenu(name, losing ? 2 : 1, pictureFolder());
  if (failed()) return;
  game.driver->saveScreenshot(pictureFolder() / (name + "-menu.png"));
  game.reachMatchScreen();
  if (failed()) return;
  game.startPairedBattle();
  if (failed()) return;
  const auto choose = losing ? worstColumn : bestColumn;
  const auto chooseBeforeRest = [&](const std::array<int, GameProcess::kColumns>& scores) {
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
      return test::readText(folder / (other + suffix));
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

TEST(TwoPlayers, LoggedInAndPairedTheyFightToAResultAndEachMirrorEqualsTheOtherBoard) {
  Folder folder;
  const std::array<std::string, 2> names{"ももこ", "りんた"};
  for (int player = 0; player < 2; ++player) {
    test::seedPlayer(folder.path() / "players.db",
                     test::homeWithDevice(folder.path() / names[player], player + 1));
  }
  ServerProcess server(folder.path(), ownAddress());
  ASSERT_TRUE(server.started());

  std::array<pid_t, 2> children{};
  for (int player = 0; player < 2; ++player) {
    children[player] = test::forkGame(pictureFolder() / (names[player] + ".log"), [&] {
      playOnePlayer(server, folder.path(), names[player], names[1 - player], player == 1);
    });
  }
  for (int player = 0; player < 2; ++player) EXPECT_TRUE(test::passed(children[player])) << names[player];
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
// battle against it is left through the pause popup for a loss. From its end dialog on to another: the match
// screen searches afresh, and the robot comes again.
void playAgainstTheRobot(const ServerProcess& server, const std::filesystem::path& folder,
                         const std::string& name) {
  GameProcess game(server, folder / name);
  game.reachMainMenu(name, 3, pictureFolder());
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  game.reachMatchScreen();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  BattleModle& battle = *ModleFactory::shardModleFactory()->modle<BattleModle>();
  for (int round = 0; round < 2; ++round) {
    const std::string suffix = round == 0 ? "" : "-again";
    game.startPairedBattle();
    if (testing::Test::HasFatalFailure())
      return game.driver->saveScreenshot(pictureFolder() / ("robot-failed" + suffix + ".png"));
    EXPECT_TRUE(battle.robotBattle) << round;
    game.runFor(kBeforeLeaving);
    game.driver->saveScreenshot(pictureFolder() / ("robot-battle" + suffix + ".png"));
    ASSERT_TRUE(game.driver->tap(game.battleScreen()->getPauseButton()));
    ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
      auto* pause = game.shown<PopWindows>();
      return pause ? pause->getExitButton() : nullptr;
    }));
    ASSERT_TRUE(game.runUntil([&] { return game.endDialog() != nullptr; }, GameProcess::kScreenTimeout));
    EXPECT_FALSE(game.endDialog()->isWin()) << round;
    if (round > 0) break;
    ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kNextBattle); }));
    ASSERT_TRUE(game.runUntil(
        [&] {
          auto* match = game.shown<MatchPlayerLayer>();
          return match && !match->getRivalCard();
        },
        GameProcess::kScreenTimeout))
        << "the match screen shows the last robot instead of searching";
    EXPECT_FALSE(battle.robotBattle);
  }
}

TEST(TwoPlayers, WhenNobodyComesTheRobotIsTheOpponent) {
  Folder folder;
  const std::string name = "ひとり";
  test::seedPlayer(folder.path() / "players.db", test::homeWithDevice(folder.path() / name, 3));
  ServerProcess server(folder.path(), ownAddress());
  ASSERT_TRUE(server.started());
  EXPECT_TRUE(test::passed(test::forkGame(pictureFolder() / (name + ".log"),
                                          [&] { playAgainstTheRobot(server, folder.path(), name); })));
}

}  // namespace
}  // namespace kz
