// The task screen against the real server: a daily task finished by a battle on the tower, one accepted up to
// the day's limit and one past it, one cancelled, the offers refreshed for crystals and once more with too
// few, and the finished tasks claimed (one pressed twice), whose experience brings the level-up popup and
// its sharing. The server keeps, and a fresh login shows, exactly what the screen computed.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/PopWindows.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Popups/LevelUpRewardLayer.h"
#include "Classes/Layers/Task/TaskItemCell.h"
#include "Classes/Layers/Task/TaskLayer.h"
#include "Classes/Layers/Tower/PveLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/TaskProperty.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Tests/Journeys/LobbyJourney.h"

namespace kz {
namespace {

using journey::kBack;
using journey::LobbyGame;

constexpr const char* kAddress = "127.0.0.214";
constexpr const char* kName = "ミッション";
constexpr int kTaskButton = StartLayer::kTaskButton;
// A finished guide task: 50 experience (level 2 needs 40) and 300 gold.
constexpr int kFinishedGuide = 1;
// A daily task accepted beforehand, to play three battles of any kind, two of them played: 80 experience
// and 300 gold.
constexpr int kThreeBattles = 109;
constexpr int kBattlesPlayed = 2;
constexpr int kThreeBattlesGold = 300;
constexpr const char* kStart = "スタート";
constexpr const char* kBackToTower = "タワーへ";
constexpr int kGuideGold = 300;
constexpr int kGuideCount = 8;
// The rewards of reaching each level in the shipped rules.
constexpr int kLevelTwoGold = 500;
constexpr int kLevelTwoEnergy = 5;
constexpr int kMaxDaily = 5;
constexpr int kFreeTowerGames = 3;
constexpr int kRefreshPrice = 5;
constexpr int kCrystal = kRefreshPrice + 2;
// The refresh button of the layout, in the panel's space.
constexpr engine::Point kRefreshButton{520, 52};
constexpr float kTipShown = 0.4f;

UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

struct Totals {
  int level = 0, exp = 0, gold = 0, crystal = 0, energy = 0;
  bool operator==(const Totals&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Totals& totals) {
  return out << totals.level << " " << totals.exp << " " << totals.gold << " " << totals.crystal << " "
             << totals.energy;
}
Totals shownTotals() { return {user()->level, user()->exp, user()->gold, user()->crystal, user()->energy}; }
Totals readTotals(const std::filesystem::path& file) {
  Totals totals{-1, -1, -1, -1, -1};
  std::ifstream(file) >> totals.level >> totals.exp >> totals.gold >> totals.crystal >> totals.energy;
  return totals;
}

// The shown row of a tab in the state, or of the task.
TaskItemCell* taskRow(LobbyGame& game, TaskLayer* screen, const std::function<bool(TaskItemCell*)>& wanted) {
  KZTableView* table = screen->getTableView();
  const unsigned rows = table->getDataSource()->numberOfCellsInTableView(table);
  for (unsigned index = 0; index < rows; ++index) {
    auto* row = dynamic_cast<TaskItemCell*>(game.rowInView(table, index));
    if (row && wanted(row)) return row;
  }
  return nullptr;
}

std::string takenLabel(TaskLayer* screen) {
  auto* label = dynamic_cast<engine::LabelProtocol*>(
      LobbyGame::child(screen, {TaskLayer::kPanel, TaskLayer::kTabBar, TaskLayer::kGuideLabel}));
  return label ? label->getString() : std::string();
}

void expectDialog(LobbyGame& game, const std::string& text, const std::string& picture, bool sure) {
  ASSERT_TRUE(game.runUntil([&] { return game.dialog() != nullptr; })) << text;
  EXPECT_EQ(game.dialogText(), text);
  game.runFor(LobbyGame::kOpening);
  game.picture(picture);
  ASSERT_TRUE(game.answerDialog(sure));
  ASSERT_TRUE(game.runUntil([&] { return game.dialog() == nullptr; }));
}

// A battle on the tower's floor, left at once through the pause popup (a loss, but a battle played), and back
// to the main menu.
void playTowerBattle(LobbyGame& game) {
  ASSERT_TRUE(
      game.tapWhenShown([&] { return game.shown<StartLayer>()->getButton(StartLayer::kTowerButton); }));
  ASSERT_TRUE(game.tapWhenShown([&] { return game.shown<PveLayer>() ? game.button(kStart) : nullptr; }));
  ASSERT_TRUE(
      game.tapWhenShown([&] { return game.shown<ItemEquipLayer>() ? game.button(kStart) : nullptr; }));
  ASSERT_TRUE(game.runUntil([&] {
    auto* scene = dynamic_cast<BattleScene*>(game.driver->runningScene());
    BattleMain* battle = scene ? scene->getBattleMain() : nullptr;
    return battle && battle->getGameWorldLayer() &&
           battle->getGameWorldLayer()->getState() == kGameWorldStateRunning;
  }));
  game.runFor(LobbyGame::kOpening);
  game.picture("tasks-tower-battle");
  auto* scene = dynamic_cast<BattleScene*>(game.driver->runningScene());
  ASSERT_TRUE(game.driver->tap(scene->getBattleMain()->getPauseButton()));
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* pause = game.shown<PopWindows>();
    return pause ? pause->getExitButton() : nullptr;
  }));
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kBackToTower); }));
  ASSERT_TRUE(game.tapWhenShown([&] { return game.shown<PveLayer>() ? game.button(kBack) : nullptr; }));
  ASSERT_TRUE(game.reachQuietMenu());
}

void doTasks(const journey::LobbyServer& server, const std::filesystem::path& home,
             const std::filesystem::path& shown) {
  LobbyGame game(server, home, "tasks");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  // The accepted task that counts battles is finished by its last one.
  playTowerBattle(game);
  if (testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(game.tapWhenShown([&] { return game.shown<StartLayer>()->getButton(kTaskButton); }));
  ASSERT_TRUE(game.runUntil([&] {
    TaskLayer* screen = game.shown<TaskLayer>();
    return screen && !screen->getRows().empty();
  }));
  game.runFor(LobbyGame::kOpening);
  TaskLayer* screen = game.shown<TaskLayer>();
  ASSERT_EQ(screen->getTab(), kTaskTabDaily);
  game.picture("tasks-daily");
  TaskItemCell* played =
      taskRow(game, screen, [](TaskItemCell* row) { return row->getTaskId() == kThreeBattles; });
  ASSERT_NE(played, nullptr) << "the accepted task is not shown";
  EXPECT_EQ(played->getState(), kTaskStateDone) << "the battle did not finish the task";
  const Totals start = shownTotals();

  // The last daily task of the day is taken; the next is refused on the device, and stays offered.
  TaskItemCell* offered =
      taskRow(game, screen, [](TaskItemCell* row) { return row->getState() == kTaskStateOffered; });
  ASSERT_NE(offered, nullptr);
  const int accepted = offered->getTaskId();
  ASSERT_TRUE(game.driver->tap(offered->getChildByTag(TaskItemCell::kAcceptButton)));
  game.runFor(LobbyGame::kOpening);
  EXPECT_NE(takenLabel(screen).find(std::to_string(kMaxDaily)), std::string::npos) << takenLabel(screen);
  offered = taskRow(game, screen, [](TaskItemCell* row) { return row->getState() == kTaskStateOffered; });
  ASSERT_NE(offered, nullptr);
  const int refused = offered->getTaskId();
  ASSERT_TRUE(game.driver->tap(offered->getChildByTag(TaskItemCell::kAcceptButton)));
  expectDialog(game, journey::text("-8008"), "tasks-daily-limit", true);
  offered = taskRow(game, screen, [&](TaskItemCell* row) { return row->getTaskId() == refused; });
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->getState(), kTaskStateOffered);

  // The accepted task is given up; its row offers it again.
  TaskItemCell* taken =
      taskRow(game, screen, [&](TaskItemCell* row) { return row->getTaskId() == accepted; });
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->getState(), kTaskStateAccepted);
  ASSERT_TRUE(game.driver->tap(taken->getChildByTag(TaskItemCell::kCancelButton)));
  game.runFor(LobbyGame::kOpening);
  taken = taskRow(game, screen, [&](TaskItemCell* row) { return row->getTaskId() == accepted; });
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->getState(), kTaskStateOffered);

  // A refresh bought with crystals, then one more with too few of them.
  engine::Node* panel = screen->getChildByTag(TaskLayer::kPanel);
  game.driver->tapAt(panel->convertToWorldSpace(kRefreshButton));
  // The price's tip rises while the new offers come.
  game.runFor(kTipShown);
  game.picture("tasks-refreshed");
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(user()->crystal, start.crystal - kRefreshPrice);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  game.driver->tapAt(panel->convertToWorldSpace(kRefreshButton));
  expectDialog(game, journey::text("UINotEnoughCrystal"), "tasks-refresh-short", false);
  EXPECT_EQ(game.shown<TaskLayer>(), screen);

  // The finished guide task is claimed with a double press: one reward, and the level it brings.
  ASSERT_TRUE(game.driver->tap(
      LobbyGame::child(screen, {TaskLayer::kPanel, TaskLayer::kTabBar, TaskLayer::kGuideTab})));
  game.runFor(LobbyGame::kOpening);
  ASSERT_EQ(screen->getTab(), kTaskTabGuide);
  TaskItemCell* finished =
      taskRow(game, screen, [](TaskItemCell* row) { return row->getTaskId() == kFinishedGuide; });
  ASSERT_NE(finished, nullptr);
  EXPECT_EQ(finished->getState(), kTaskStateDone);
  game.picture("tasks-guide");
  engine::Node* claim = finished->getChildByTag(TaskItemCell::kFinishButton);
  ASSERT_TRUE(game.pressTwice(claim));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<LevelUpRewardLayer>() != nullptr; })) << "no level-up";
  game.runFor(LobbyGame::kOpening);
  game.picture("level-up");
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  EXPECT_EQ(user()->gold, start.gold + kGuideGold);
  LevelUpRewardLayer* levelUp = game.shown<LevelUpRewardLayer>();
  ASSERT_TRUE(game.driver->tap(
      LobbyGame::child(levelUp, {LevelUpRewardLayer::kPanel, LevelUpRewardLayer::kShareButton})));
  game.runFor(LobbyGame::kOpening);
  game.picture("level-up-shared");
  // The share has been answered (on the desktop, by the clipboard): its button has gone.
  EXPECT_FALSE(
      LobbyGame::child(levelUp, {LevelUpRewardLayer::kPanel, LevelUpRewardLayer::kShareButton})->isVisible());
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* popup = game.shown<LevelUpRewardLayer>();
    return LobbyGame::child(popup, {LevelUpRewardLayer::kPanel, LevelUpRewardLayer::kOkButton});
  }));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<LevelUpRewardLayer>() == nullptr; }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(user()->level, start.level + 1);
  EXPECT_EQ(user()->gold, start.gold + kGuideGold + kLevelTwoGold);
  EXPECT_EQ(user()->energy, start.energy + kLevelTwoEnergy);
  EXPECT_EQ(taskRow(game, screen, [](TaskItemCell* row) { return row->getTaskId() == kFinishedGuide; }),
            nullptr);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();

  // The daily task the tower battle finished, claimed: its reward, and the next level with it.
  ASSERT_TRUE(game.driver->tap(
      LobbyGame::child(screen, {TaskLayer::kPanel, TaskLayer::kTabBar, TaskLayer::kDailyTab})));
  game.runFor(LobbyGame::kOpening);
  played = taskRow(game, screen, [](TaskItemCell* row) { return row->getTaskId() == kThreeBattles; });
  ASSERT_NE(played, nullptr);
  ASSERT_TRUE(game.driver->tap(played->getChildByTag(TaskItemCell::kFinishButton)));
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* popup = game.shown<LevelUpRewardLayer>();
    return LobbyGame::child(popup, {LevelUpRewardLayer::kPanel, LevelUpRewardLayer::kOkButton});
  })) << "no second level-up";
  ASSERT_TRUE(game.runUntil([&] { return game.shown<LevelUpRewardLayer>() == nullptr; }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  EXPECT_EQ(user()->level, start.level + 2);
  EXPECT_EQ(user()->gold, start.gold + kGuideGold + kThreeBattlesGold + 2 * kLevelTwoGold);
  std::ofstream(shown) << shownTotals();
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kBack); }));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<StartLayer>() != nullptr; }));
}

TEST(LobbyTasks, TasksAreTakenGivenUpRefreshedAndClaimedAndTheTotalsStay) {
  journey::Folder folder;
  const std::filesystem::path home = folder.path() / "home";
  server::Player player = journey::namedPlayer(journey::homeWithDevice(home, 1), kName);
  player.level = 1;
  player.exp = 0;
  player.crystal = kCrystal;
  player.dailyTaken = kMaxDaily - 1;
  player.tasks = {{kFinishedGuide, 1, true}, {kThreeBattles, kBattlesPlayed, false}};
  player.pveFree = kFreeTowerGames;
  for (int guide = kFinishedGuide + 1; guide <= kGuideCount; ++guide) player.guideDone.push_back(guide);
  journey::writePlayer(folder.path() / "players.db", player);
  journey::LobbyServer server(folder.path(), kAddress);
  ASSERT_TRUE(server.started());
  const auto logs = engine::test::pictureFolder("lobby-journeys");

  ASSERT_TRUE(
      journey::passedInChild(logs / "tasks.log", [&] { doTasks(server, home, folder.path() / "tasks"); }));
  const Totals computed = readTotals(folder.path() / "tasks");
  const auto stored = journey::readPlayer(server.database(), player.device);
  ASSERT_TRUE(stored);
  EXPECT_EQ(computed,
            (Totals{stored->level, stored->exp, int(stored->gold), int(stored->crystal), stored->power}));
  EXPECT_EQ(stored->dailyTaken, kMaxDaily);
  EXPECT_TRUE(stored->tasks.empty());
  ASSERT_TRUE(journey::passedInChild(logs / "tasks-login.log", [&] {
    journey::freshLogin(server, home, "tasks-login",
                        [&] { std::ofstream(folder.path() / "login") << shownTotals(); });
  }));
  EXPECT_EQ(readTotals(folder.path() / "login"), computed);
}

}  // namespace
}  // namespace kz
