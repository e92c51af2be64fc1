// The ladder against one real game server, by taps alone. Eight game processes each enter the ladder from the
// main menu, pay the fee and are paired with a player of the same stage; the player named first of each pair
// plays well and the other badly, so that every battle is decided. After each battle the bracket is drawn;
// winners go on from it to the next stage, the others leave it for the main menu. Then the server's stored
// totals must agree with the fee and the final's prizes, and with what each game shows.

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Ladder/LadderJoinInfoDialog.h"
#include "Classes/Layers/Ladder/LadderResultShowLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Match/MatchPlayerLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Engine/Render/LabelProtocol.h"
#include "Server/Store/Database.h"
#include "Server/Store/PlayerStore.h"
#include "Tests/Support/Journey/GameProcess.h"
#include "Tests/Support/Journey/OfflineGame.h"
#include "Tests/Support/Journey/ServerProcess.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

using test::Folder;
using test::GameProcess;
using test::SeededPlayer;
using test::ServerProcess;

constexpr int kPlayers = 8;
constexpr int kStages = 3;
constexpr std::array<const char*, kPlayers> kNames{"あおい", "いつき", "うらら", "えいた",
                                                   "おとは", "かなで", "きらり", "くるみ"};
// The fee and the prizes of the shipped ladder: a ticket of 500 and 10 per cent service; the final shares
// eight tickets, half to the champion and a fifth to the runner-up.
constexpr int kFee = 550;
constexpr int kChampionPrize = 2000;
constexpr int kRunnerUpPrize = 800;
constexpr const char* kJoin = "参加する";
constexpr const char* kToBracket = "トーナメントへ";
constexpr const char* kGoOn = "つぎへ";
constexpr const char* kBack = "もどる";
// A stage's pairing waits for the others to come to its match-making: for the slowest battle of the stage
// before, played on a clock of its own that a loaded machine runs slower than this one. Their own waits bound
// how long they take; this one only ends a wait for a process that has stopped answering.
constexpr float kOthersTimeout = 4 * GameProcess::kBattleTimeout;
constexpr float kSettleSeconds = 2;
constexpr auto kChildPoll = std::chrono::milliseconds(50);

std::filesystem::path pictureFolder() { return engine::test::pictureFolder("pomupiku-ladder"); }

UserModle& user() { return *ModleFactory::shardModleFactory()->modle<UserModle>(); }
BattleModle& battle() { return *ModleFactory::shardModleFactory()->modle<BattleModle>(); }

int indexOf(const std::string& name) {
  return static_cast<int>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin());
}

// One card of the bracket as drawn: the name, and whether it is the player's own, out, crowned or marked
// as the final's loser.
struct Card {
  std::string name;
  bool own = false, out = false, crown = false, lost = false;
};

std::vector<Card> drawnCards(const LadderResultShowLayer& bracket) {
  std::vector<Card> cards;
  const auto shows = [](engine::Node* card, int tag) {
    engine::Node* child = card->getChildByTag(tag);
    return child && child->isVisible();
  };
  for (engine::Node* card : bracket.getCards()) {
    if (!shows(card, LadderResultShowLayer::kCardAvatar)) continue;
    auto* name = dynamic_cast<engine::LabelProtocol*>(card->getChildByTag(LadderResultShowLayer::kCardName));
    cards.push_back({name ? name->getString() : "", shows(card, LadderResultShowLayer::kCardOwn),
                     shows(card, LadderResultShowLayer::kCardOut),
                     shows(card, LadderResultShowLayer::kCardCrown),
                     shows(card, LadderResultShowLayer::kCardLost)});
  }
  return cards;
}

void writeCards(const std::filesystem::path& file, const std::vector<Card>& cards) {
  std::ofstream out(file);
  for (const Card& card : cards)
    out << card.name << " " << card.own << " " << card.out << " " << card.crown << " " << card.lost << "\n";
}

std::vector<Card> readCards(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<Card> cards;
  Card card;
  while (in >> card.name >> card.own >> card.out >> card.crown >> card.lost) cards.push_back(card);
  return cards;
}

bool exists(const std::filesystem::path& folder, const std::string& name, const std::string& what) {
  return std::filesystem::exists(folder / (name + what));
}

// One player's ladder run in this (forked) process. Per stage it marks its coming to the match-making
// (`<name>.searching<stage>`) and writes the opponent (`<name>.pair<stage>`) and the bracket drawn after the
// battle (`<name>.bracket<stage>`); at the end the gold and the ladder entries that the game shows
// (`<name>.totals`). The test marks a player whose process has ended (`<name>.gone`).
void playLadder(const ServerProcess& server, const std::filesystem::path& folder, int index) {
  const std::string name = kNames[index];
  // Every other player has come to the stage's match-making, or will never come.
  const auto othersCame = [&](const std::string& stage) {
    return std::all_of(kNames.begin(), kNames.end(), [&](const std::string& other) {
      return other == name || exists(folder, other, ".searching" + stage) || exists(folder, other, ".gone");
    });
  };
  GameProcess game(server, folder / name);
  const auto failed = [&](const std::string& where) {
    if (testing::Test::HasFatalFailure())
      game.driver->saveScreenshot(pictureFolder() / (name + "-failed-" + where + ".png"));
    return testing::Test::HasFatalFailure();
  };
  game.reachMainMenu(name, 1 + index % 3, pictureFolder());
  if (failed("menu")) return;
  game.reachLadderSearch();
  if (failed("entry")) return;
  EXPECT_EQ(user().gold, SeededPlayer::kGold - kFee) << name << ": the fee is shown as paid";

  for (int stage = 0; stage < kStages; ++stage) {
    const std::string suffix = std::to_string(stage);
    std::ofstream(folder / (name + ".searching" + suffix)) << 1;
    const auto paired = [&] {
      auto* match = game.shown<MatchPlayerLayer>();
      return match && match->getRivalCard();
    };
    ASSERT_TRUE(game.runUntil([&] { return paired() || othersCame(suffix); }, kOthersTimeout))
        << name << ": the others did not come to stage " << stage;
    ASSERT_TRUE(game.runUntil(paired, GameProcess::kMatchTimeout))
        << name << ": nobody paired in stage " << stage;
    game.runFor(GameProcess::kOpening);
    game.driver->saveScreenshot(pictureFolder() / (name + "-paired" + suffix + ".png"));
    game.startPairedBattle();
    if (failed("pairing" + suffix)) return;
    ASSERT_TRUE(battle().opponent) << name;
    const std::string opponent = battle().opponent->name;
    std::ofstream(folder / (name + ".pair" + suffix)) << opponent;
    const bool winning = index < indexOf(opponent);
    GameEndDialogLayer* end = game.play(winning ? test::bestColumn : test::worstColumn);
    ASSERT_NE(end, nullptr) << name << ": stage " << stage << " did not end";
    EXPECT_EQ(end->isWin(), winning) << name << " against " << opponent;
    game.runFor(kSettleSeconds);
    game.driver->saveScreenshot(pictureFolder() / (name + "-end" + suffix + ".png"));

    ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kToBracket); })) << name;
    ASSERT_TRUE(game.runUntil([&] { return game.shown<LadderResultShowLayer>() != nullptr; },
                              GameProcess::kScreenTimeout))
        << name << ": no bracket";
    game.runFor(GameProcess::kOpening);
    writeCards(folder / (name + ".bracket" + suffix), drawnCards(*game.shown<LadderResultShowLayer>()));
    game.driver->saveScreenshot(pictureFolder() / (name + "-bracket" + suffix + ".png"));
    if (!winning || stage == kStages - 1) break;
    ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kGoOn); })) << name;
    ASSERT_TRUE(
        game.runUntil([&] { return game.shown<MatchPlayerLayer>() != nullptr; }, GameProcess::kScreenTimeout))
        << name << ": no match-making for stage " << stage + 1;
  }
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kBack); })) << name;
  ASSERT_TRUE(game.runUntil([&] { return game.shown<StartLayer>() != nullptr; }, GameProcess::kScreenTimeout))
      << name << ": no main menu after the ladder";
  game.runFor(kSettleSeconds);
  std::ofstream(folder / (name + ".totals")) << user().gold << " " << user().ladderCount;
}

TEST(Ladder, EightPlayersPlayARunToOneChampionWithTheBracketDrawnAfterEachStage) {
  Folder folder;
  for (int player = 0; player < kPlayers; ++player) {
    test::seedPlayer(folder.path() / "players.db",
                     test::homeWithDevice(folder.path() / kNames[player], player + 1));
  }
  std::optional<ServerProcess> server(std::in_place, folder.path(), "127.0.0.230");
  ASSERT_TRUE(server->started());
  std::array<pid_t, kPlayers> children{};
  for (int player = 0; player < kPlayers; ++player) {
    children[player] = test::forkGame(pictureFolder() / (std::string(kNames[player]) + ".log"),
                                      [&] { playLadder(*server, folder.path(), player); });
  }
  // Each player's process marked gone as it ends, whichever way, so that no other waits for it.
  std::set<int> playing;
  for (int player = 0; player < kPlayers; ++player) playing.insert(player);
  while (!playing.empty()) {
    for (auto player = playing.begin(); player != playing.end();) {
      int status = -1;
      if (::waitpid(children[*player], &status, WNOHANG) == 0) {
        ++player;
        continue;
      }
      std::ofstream(folder.path() / (std::string(kNames[*player]) + ".gone")) << 1;
      EXPECT_EQ(status, 0) << kNames[*player];
      player = playing.erase(player);
    }
    std::this_thread::sleep_for(kChildPoll);
  }
  server.reset();

  // Who met whom: pairs are mutual and of players with the same wins so far. The player named first of each
  // pair won it, so the first name is the champion's.
  std::map<std::string, std::vector<std::string>> opponents;
  for (const char* name : kNames) {
    for (int stage = 0; stage < kStages; ++stage) {
      const std::string opponent =
          test::readText(folder.path() / (std::string(name) + ".pair" + std::to_string(stage)));
      if (opponent.empty()) break;
      opponents[name].push_back(opponent);
    }
  }
  for (const auto& [name, met] : opponents) {
    for (size_t stage = 0; stage < met.size(); ++stage) {
      ASSERT_TRUE(opponents.contains(met[stage])) << name;
      ASSERT_GT(opponents[met[stage]].size(), stage) << name << " met " << met[stage];
      EXPECT_EQ(opponents[met[stage]][stage], name) << "stage " << stage;
    }
  }
  const std::string champion = kNames[0];
  ASSERT_EQ(opponents[champion].size(), size_t(kStages));
  const std::string runnerUp = opponents[champion].back();
  for (int stage = 0; stage < kStages; ++stage) {
    const int inStage =
        static_cast<int>(std::count_if(opponents.begin(), opponents.end(), [&](const auto& entry) {
          return static_cast<int>(entry.second.size()) > stage;
        }));
    EXPECT_EQ(inStage, kPlayers >> stage) << "players in stage " << stage;
  }

  // Each bracket shows the players of the player's part of the tree so far, his own card once marked; the
  // final's shows all eight, and the champion crowned.
  std::map<std::string, std::vector<std::set<std::string>>> reached;
  for (int stage = 0; stage < kStages; ++stage) {
    for (const auto& [name, met] : opponents) {
      if (static_cast<int>(met.size()) <= stage) continue;
      std::set<std::string> part = stage == 0 ? std::set<std::string>{name} : reached[name][stage - 1];
      const std::set<std::string> theirs =
          stage == 0 ? std::set<std::string>{met[0]} : reached[met[stage]][stage - 1];
      part.insert(theirs.begin(), theirs.end());
      reached[name].push_back(part);
    }
    for (const auto& [name, met] : opponents) {
      if (static_cast<int>(met.size()) <= stage) continue;
      const std::vector<Card> cards = readCards(folder.path() / (name + ".bracket" + std::to_string(stage)));
      std::set<std::string> shown;
      std::set<std::string> own;
      for (const Card& card : cards) {
        shown.insert(card.name);
        if (card.own) own.insert(card.name);
      }
      EXPECT_EQ(shown, reached[name][stage]) << name << " after stage " << stage;
      EXPECT_EQ(own, std::set<std::string>{name}) << name << " after stage " << stage;
      if (stage == kStages - 1) {
        const auto crowned =
            std::find_if(cards.begin(), cards.end(), [](const Card& card) { return card.crown; });
        ASSERT_NE(crowned, cards.end()) << name << ": nobody crowned";
        EXPECT_EQ(crowned->name, champion) << name;
      }
    }
  }

  // The stored totals: every player paid one fee and used one entry, and the run is over; the final's two
  // have their prizes. Each game shows the gold and entries that the server keeps.
  server::Database database(folder.path() / "players.db");
  server::PlayerStore store(database);
  for (int player = 0; player < kPlayers; ++player) {
    const std::string name = kNames[player];
    const auto stored = store.byDevice(test::deviceOf(player + 1));
    ASSERT_TRUE(stored) << name;
    const int prize = name == champion ? kChampionPrize : name == runnerUp ? kRunnerUpPrize : 0;
    EXPECT_EQ(stored->gold, SeededPlayer::kGold - kFee + prize) << name;
    EXPECT_EQ(stored->raceCount, SeededPlayer::kLadderEntries - 1) << name;
    EXPECT_EQ(stored->raceLevel, 0) << name;
    EXPECT_EQ(test::readText(folder.path() / (name + ".totals")),
              std::to_string(stored->gold) + " " + std::to_string(stored->raceCount))
        << name << ": the game shows other totals than the server keeps";
  }
}

// A paid ladder run left before its first battle: once from the equipment screen, once from the search (the
// cancel), each time back to the main menu, which gives the fee back.
void leaveLadderUnplayed(const ServerProcess& server, const std::filesystem::path& folder,
                         const std::string& name) {
  GameProcess game(server, folder / name);
  game.reachMainMenu(name, 2, pictureFolder());
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const auto backToMenu = [&](const std::string& step) {
    ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
      return game.shown<ItemEquipLayer>() ? game.button(kBack) : nullptr;
    })) << step;
    ASSERT_TRUE(
        game.runUntil([&] { return game.shown<StartLayer>() != nullptr; }, GameProcess::kScreenTimeout))
        << step;
    game.runFor(kSettleSeconds);
    game.driver->saveScreenshot(pictureFolder() / (name + "-" + step + ".png"));
    EXPECT_EQ(user().gold, SeededPlayer::kGold) << step << ": the fee is given back";
    EXPECT_EQ(user().ladderCount, SeededPlayer::kLadderEntries) << step;
  };

  game.reachLadderSearch();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(user().gold, SeededPlayer::kGold - kFee);
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    return game.shown<MatchPlayerLayer>() ? game.button(kBack) : nullptr;
  })) << "no return from the search";
  ASSERT_TRUE(
      game.runUntil([&] { return game.shown<ItemEquipLayer>() != nullptr; }, GameProcess::kScreenTimeout))
      << "the cancel did not lead back to the equipment";
  backToMenu("after-search");
  if (testing::Test::HasFatalFailure()) return;

  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* menu = game.shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kLadderButton) : nullptr;
  }));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<LadderJoinInfoDialog>() != nullptr; },
                            GameProcess::kScreenTimeout));
  game.runFor(GameProcess::kOpening);
  game.driver->saveScreenshot(pictureFolder() / (name + "-join.png"));
  ASSERT_TRUE(game.tapWhenShown(
      [&]() -> engine::Node* { return game.shown<LadderJoinInfoDialog>() ? game.button(kJoin) : nullptr; }));
  ASSERT_TRUE(
      game.runUntil([&] { return game.shown<ItemEquipLayer>() != nullptr; }, GameProcess::kScreenTimeout));
  EXPECT_EQ(user().gold, SeededPlayer::kGold - kFee);
  backToMenu("after-equipment");
}

TEST(Ladder, ARunLeftBeforeItsFirstBattleGivesTheFeeBack) {
  Folder folder;
  const std::string name = "もどり";
  test::seedPlayer(folder.path() / "players.db", test::homeWithDevice(folder.path() / name, 1));
  std::optional<ServerProcess> server(std::in_place, folder.path(), "127.0.0.231");
  ASSERT_TRUE(server->started());
  EXPECT_TRUE(test::passed(test::forkGame(pictureFolder() / (name + ".log"),
                                          [&] { leaveLadderUnplayed(*server, folder.path(), name); })));
  server.reset();
  server::Database database(folder.path() / "players.db");
  server::PlayerStore store(database);
  const auto stored = store.byDevice(test::deviceOf(1));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->gold, SeededPlayer::kGold);
  EXPECT_EQ(stored->raceCount, SeededPlayer::kLadderEntries);
  EXPECT_EQ(stored->raceLevel, 0);
}

}  // namespace
}  // namespace kz
