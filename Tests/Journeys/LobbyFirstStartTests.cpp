// A new device against the real server: the login, the player creation with its refusals (a name too
// short, a name another player has, a name too long), a Japanese nickname and a pet pressed twice, and the
// main menu; then the next day's start of the same home, which goes straight to the same player by way of
// the daily reward. What the game showed must be what the server keeps.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Creation/CreationLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Popups/LoginPopLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/CreationScene.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Tests/Journeys/LobbyJourney.h"

namespace kz {
namespace {

using journey::LobbyGame;

constexpr const char* kAddress = "127.0.0.211";
constexpr const char* kConfirm = "けってい";
constexpr const char* kName = "はなこ";
constexpr const char* kTakenName = "ももこ";
constexpr const char* kTooShort = "a";
constexpr const char* kTooLong = "ながいながいながいなまえ";
constexpr int kPet = 3;
constexpr int kOtherDevice = 99;

UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

std::string nameShown(LobbyGame& game) {
  auto* menu = game.shown<StartLayer>();
  auto* label = menu ? dynamic_cast<engine::LabelProtocol*>(
                           LobbyGame::child(menu, {StartLayer::kContainer, StartLayer::kNameLabel}))
                     : nullptr;
  return label ? label->getString() : std::string();
}

// Types a name into the creation screen's box and presses OK; the second press comes before any answer.
void offerName(LobbyGame& game, const std::string& name, bool twice = false) {
  CreationLayer* creation = game.shown<CreationLayer>();
  ASSERT_NE(creation, nullptr);
  ASSERT_TRUE(game.driver->tap(creation->getEditBox()));
  ASSERT_TRUE(game.driver->type(name));
  game.driver->pressReturn();
  engine::ControlButton* ok = game.button(kConfirm);
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(twice ? game.pressTwice(ok) : game.driver->tap(ok));
}

// The refusal's dialog, answered; the creation screen is still there, with nothing sent that stuck.
void expectRefused(LobbyGame& game, const std::string& name, const std::string& message) {
  offerName(game, name);
  ASSERT_TRUE(game.runUntil([&] { return game.dialog() != nullptr; })) << name;
  EXPECT_EQ(game.dialogText(), message) << name;
  game.runFor(LobbyGame::kOpening);
  game.picture("creation-refused-" + std::to_string(name.size()));
  ASSERT_TRUE(game.answerDialog());
  ASSERT_TRUE(game.runUntil([&] { return !game.dialog() && !LoadingWidget::current(); })) << name;
  EXPECT_NE(game.shown<CreationLayer>(), nullptr) << name;
  EXPECT_TRUE(user()->name.empty()) << name;
}

void firstStart(const journey::LobbyServer& server, const std::filesystem::path& home) {
  LobbyGame game(server, home, "first-start");
  ASSERT_TRUE(game.login()) << "no login button";
  ASSERT_TRUE(game.runUntil([&] {
    return game.shown<CreationLayer>() && game.shown<CreationLayer>()->getEditBox();
  })) << "no player creation";
  game.runFor(LobbyGame::kOpening);
  game.picture("creation");

  expectRefused(game, kTooShort, journey::text("UICreateNoNickName"));
  expectRefused(game, kTakenName, journey::text("-11002"));
  expectRefused(game, kTooLong, journey::text("-11005"));

  ASSERT_TRUE(game.driver->tap(LobbyGame::child(
      game.shown<CreationLayer>(), {CreationLayer::kContainer, CreationLayer::kPetButtonBase + kPet})));
  game.runFor(LobbyGame::kOpening);
  game.picture("creation-pet");
  offerName(game, kName, true);

  // A new player goes from the creation to the main menu; the day's reward waits for a day to come.
  ASSERT_TRUE(game.reachQuietMenu());
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  game.picture("first-menu");
  EXPECT_EQ(nameShown(game), kName);
  EXPECT_EQ(user()->headId, kPet);
}

// The next day's start: the daily reward, then the same player's main menu; what it shows is written down.
void secondStart(const journey::LobbyServer& server, const std::filesystem::path& home,
                 const std::filesystem::path& shown) {
  LobbyGame game(server, home, "second-start");
  ASSERT_TRUE(game.login()) << "no login button";
  bool created = false;
  ASSERT_TRUE(game.runUntil([&] {
    created = created || game.shown<CreationLayer>();
    return game.shown<LoginPopLayer>() != nullptr;
  })) << "no daily reward";
  EXPECT_FALSE(created) << "the second start asked for a new player";
  game.runFor(LobbyGame::kOpening);
  game.picture("daily-reward");
  ASSERT_TRUE(game.reachQuietMenu());
  EXPECT_EQ(nameShown(game), kName);
  game.picture("second-start-menu");
  std::ofstream(shown) << user()->gold << " " << user()->crystal << " " << user()->energy << "\n";
}

TEST(LobbyFirstStart, ANewPlayerIsNamedGreetedAndKeptAndTheNextStartGoesStraightToThem) {
  journey::Folder folder;
  journey::writePlayer(
      folder.path() / "players.db",
      journey::namedPlayer(journey::homeWithDevice(folder.path() / "other", kOtherDevice), kTakenName));
  const std::filesystem::path home = folder.path() / "home";
  const std::string device = journey::homeWithDevice(home, 1);
  journey::LobbyServer server(folder.path(), kAddress);
  ASSERT_TRUE(server.started());
  const std::filesystem::path shown = folder.path() / "shown";
  const auto logs = engine::test::pictureFolder("lobby-journeys");

  ASSERT_TRUE(journey::passedInChild(logs / "first-start.log", [&] { firstStart(server, home); }));
  const auto before = journey::readPlayer(server.database(), device);
  ASSERT_TRUE(before);
  journey::moveToNextDay(server.database(), device);
  ASSERT_TRUE(journey::passedInChild(logs / "second-start.log", [&] { secondStart(server, home, shown); }));

  const auto player = journey::readPlayer(server.database(), device);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->name, kName);
  EXPECT_EQ(player->pet, kPet);
  EXPECT_EQ(player->head, kPet);
  std::ifstream in(shown);
  int64_t gold = -1, crystal = -1;
  int energy = -1;
  in >> gold >> crystal >> energy;
  EXPECT_EQ(gold, player->gold);
  EXPECT_EQ(crystal, player->crystal);
  EXPECT_EQ(energy, player->power);
  // The second day's reward came on top of the first.
  EXPECT_GT(player->gold + player->crystal, before->gold + before->crystal);
  EXPECT_EQ(player->loginStreak, 2);
}

}  // namespace
}  // namespace kz
