// The developer screens against a real server started in developer mode: the server setting, opened from the
// title before the first login and later from the menu, whose entries are kept in the history (a touched row
// fills the fields again), and the cheat screen of developers' builds, whose additions the server makes and
// the next login shows.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Developer/GameDebug.h"
#include "Classes/Layers/Developer/GameSetting.h"
#include "Classes/Layers/Developer/ServerDataTableViewCell.h"
#include "Classes/Layers/Login/LoginGameLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Engine/Ui/MenuItem.h"
#include "Tests/Journeys/LobbyJourney.h"

namespace kz {
namespace {

using journey::LobbyGame;

constexpr const char* kAddress = "127.0.0.217";
constexpr const char* kName = "かいはつ";
// The menu's developer button, which carries no tag.
constexpr engine::Point kDeveloperButton{554, 368};
// The title's developer button.
constexpr const char* kDeveloper = "開発";
constexpr const char* kLocal = "ローカル";
constexpr const char* kOk = "OK";
constexpr const char* kEnteredHost = "127.0.0.9";
constexpr const char* kEnteredPort = "9005";
constexpr const char* kAddGold = "ゴールド追加";
constexpr const char* kAddCrystal = "クリスタル追加";
constexpr const char* kAddEnergy = "エネルギー+5";
constexpr const char* kClose = "とじる";
constexpr int kGoldAdded = 1234, kCrystalAdded = 56, kEnergyAdded = 5;

UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

void typeInto(LobbyGame& game, engine::EditBox* box, const std::string& text) {
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(game.replaceText(box, text));
  EXPECT_EQ(box->getText(), text);
}

GameSetting* awaitServerSetting(LobbyGame& game) {
  if (!game.runUntil([&] { return game.shown<GameSetting>() && game.shown<GameSetting>()->getHostBox(); }))
    return nullptr;
  game.runFor(LobbyGame::kOpening);
  return game.shown<GameSetting>();
}

// From the menu's developer button.
GameSetting* openServerSetting(LobbyGame& game) {
  game.tapAt(kDeveloperButton);
  return awaitServerSetting(game);
}

// From the title's developer button, once the data update has brought up the sign, before any login.
GameSetting* openServerSettingFromTitle(LobbyGame& game) {
  if (!game.driver->launch()) return nullptr;
  if (!game.tapWhenShown([&]() -> engine::Node* {
        return LoginGameLayer::isSetUp() && game.shown<LoginGameLayer>() ? game.button(kDeveloper) : nullptr;
      }))
    return nullptr;
  return awaitServerSetting(game);
}

void firstVisit(const journey::LobbyServer& server, const std::filesystem::path& home,
                const std::filesystem::path& shown) {
  LobbyGame game(server, home, "developer");
  GameSetting* setting = openServerSettingFromTitle(game);
  ASSERT_NE(setting, nullptr);
  EXPECT_TRUE(setting->getHistory().empty());
  ASSERT_TRUE(game.driver->tap(game.button(kLocal)));
  EXPECT_EQ(setting->getHostBox()->getText(), server.address());
  typeInto(game, setting->getHostBox(), kEnteredHost);
  typeInto(game, setting->getPortBox(), kEnteredPort);
  game.picture("developer-server");
  ASSERT_TRUE(game.driver->tap(game.button(kOk)));
  // Back at the login, whose chain logs in where it always does.
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* screen = game.shown<LoginGameLayer>();
    return screen ? LobbyGame::child(screen, {LoginGameLayer::kButtonPanel, LoginGameLayer::kLoginButton})
                  : nullptr;
  }));
  ASSERT_TRUE(game.reachQuietMenu());

  // The cheat screen of developers' builds, from the main scene's own menu.
  auto* scene = dynamic_cast<MainScene*>(game.driver->runningScene());
  ASSERT_NE(scene, nullptr);
  scene->createDebugMenu();
  game.driver->step();
  ASSERT_TRUE(game.driver->tap(game.driver->find<engine::MenuItemFont>()));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<GameDebug>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  GameDebug* cheat = game.shown<GameDebug>();
  std::ofstream(shown) << user()->gold + kGoldAdded << " " << user()->crystal + kCrystalAdded << " "
                       << user()->energy + kEnergyAdded;
  typeInto(game, cheat->getGoldBox(), std::to_string(kGoldAdded));
  ASSERT_TRUE(game.driver->tap(game.button(kAddGold)));
  typeInto(game, cheat->getCrystalBox(), std::to_string(kCrystalAdded));
  ASSERT_TRUE(game.driver->tap(game.button(kAddCrystal)));
  ASSERT_TRUE(game.driver->tap(game.button(kAddEnergy)));
  game.picture("developer-cheat");
  ASSERT_TRUE(game.driver->tap(game.button(kClose)));
  ASSERT_TRUE(game.runUntil([&] { return !game.shown<GameDebug>(); }));
  // The additions reach the server before the game leaves.
  game.runFor(LobbyGame::kOpening);
}

void secondVisit(const journey::LobbyServer& server, const std::filesystem::path& home,
                 const std::filesystem::path& shown) {
  LobbyGame game(server, home, "developer-again");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  std::ofstream(shown) << user()->gold << " " << user()->crystal << " " << user()->energy;
  GameSetting* setting = openServerSetting(game);
  ASSERT_NE(setting, nullptr);
  ASSERT_EQ(setting->getHistory().size(), 1u);
  auto* row = dynamic_cast<ServerDataTableViewCell*>(game.rowInView(setting->getTableView(), 0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getServer(), kEnteredHost);
  ASSERT_TRUE(game.driver->tap(game.button(kLocal)));
  ASSERT_TRUE(game.driver->tap(row));
  EXPECT_EQ(setting->getHostBox()->getText(), kEnteredHost);
  EXPECT_EQ(setting->getPortBox()->getText(), kEnteredPort);
  game.picture("developer-history");
}

TEST(LobbyDeveloper, TheServerSettingKeepsItsHistoryAndTheCheatScreenAddsThroughTheServer) {
  journey::Folder folder;
  const std::filesystem::path home = folder.path() / "home";
  const server::Player player = journey::namedPlayer(journey::homeWithDevice(home, 1), kName);
  journey::writePlayer(folder.path() / "players.db", player);
  journey::LobbyServer server(folder.path(), kAddress, {.developer = true, .data = {}});
  ASSERT_TRUE(server.started());
  const auto logs = engine::test::pictureFolder("lobby-journeys");
  ASSERT_TRUE(journey::passedInChild(logs / "developer.log",
                                     [&] { firstVisit(server, home, folder.path() / "expected"); }));
  const auto stored = journey::readPlayer(server.database(), player.device);
  ASSERT_TRUE(stored);
  const std::string expected = journey::readText(folder.path() / "expected");
  EXPECT_EQ(expected, std::to_string(stored->gold) + " " + std::to_string(stored->crystal) + " " +
                          std::to_string(stored->power));
  ASSERT_TRUE(journey::passedInChild(logs / "developer-again.log",
                                     [&] { secondVisit(server, home, folder.path() / "again"); }));
  EXPECT_EQ(journey::readText(folder.path() / "again"), expected);
}

}  // namespace
}  // namespace kz
