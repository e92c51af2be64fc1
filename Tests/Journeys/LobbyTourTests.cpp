// The menu's other screens against the real server: every jump of the announcements, the event and a reward
// its points reach, the three rankings across the server's pages, the sound switches, the help pages and the
// credits. The switches stay as they were left for the next login, and the reward is kept.

#include <array>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Event/EventLayer.h"
#include "Classes/Layers/Event/RewardItemCell.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Notice/AnnouncementCell.h"
#include "Classes/Layers/Notice/AnnouncementLayer.h"
#include "Classes/Layers/Rank/ButtonViewCell.h"
#include "Classes/Layers/Rank/RankLayer.h"
#include "Classes/Layers/Rank/RankListLayer.h"
#include "Classes/Layers/Rank/RankTableView.h"
#include "Classes/Layers/Settings/CreditsLayer.h"
#include "Classes/Layers/Settings/HelpLayer.h"
#include "Classes/Layers/Settings/SystemSetLayer.h"
#include "Classes/Layers/Shop/ShopLayer.h"
#include "Classes/Layers/Task/TaskLayer.h"
#include "Classes/Layers/Tower/PveLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/ScrollView.h"
#include "Server/Store/Player.h"
#include "Tests/Journeys/LobbyJourney.h"

namespace kz {
namespace {

using journey::kBack;
using journey::LobbyGame;

// Differs from the address of the task journey, so the two tests' servers do not claim the same
// one.
constexpr const char* kAddress = "127.0.0.215";
constexpr const char* kName = "たびびと";
// Tags passed to StartLayer::getButton as plain numbers. Unlike the task journey's kTaskButton
// they are not taken from StartLayer, so renumbering the menu's buttons breaks these at run time
// and not at compile time.
constexpr int kEventButton = 402;
constexpr int kRankButton = 403;
constexpr int kSettingsButton = 409;
// The buttons of the menu's layout without a tag of their own.
constexpr engine::Point kNoticeButton{548, 70};
// Where the lobby's screens put their arrow back to the menu.
constexpr engine::Point kBackArrow{100, 44};
// Button titles as the player reads them; game.button() looks the buttons up by these texts, so
// rewording a title on the screen must be repeated here.
constexpr const char* kHelp = "あそびかた";
constexpr const char* kCredits = "クレジット";
constexpr const char* kNext = "つぎへ";
constexpr const char* kPrevious = "まえへ";
// More named players than the first page of a ranking holds.
constexpr int kRivals = 24;
// With the 24 rivals and the player there are 25 ranked names: 20 fill the first page, and the 5
// left over arrive with the second.
constexpr int kRankPage = 20;
// The shipped event: three rewards, the first (500 gold) reached at 1 point.
constexpr unsigned kEventRewards = 3;
// 3 points lie past the first reward's threshold of 1, so it can be claimed without earning
// anything during the tour.
constexpr int kReachedReward = 1, kReachedGold = 500, kEventPoints = 3, kShippedEvent = 1;

// The announcements, which open by themselves on the first menu: a greeting, and one notice for each jump.
constexpr const char* kNotices = R"(<?xml version="1.0" encoding="UTF-8"?>
<notices>
  <notice id="1" type="1" level="5" start="0" end="2147483647" interval="0" jump="0"
          title="ようこそ" title-color="0xD9486F" content="たのしんでね" content-color="0x6B4A2B"/>
  <notice id="2" type="1" level="4" start="0" end="2147483647" interval="0" jump="1"
          title="メニュー" title-color="0xD9486F" content="メニューへ" content-color="0x6B4A2B"/>
  <notice id="3" type="1" level="4" start="0" end="2147483647" interval="0" jump="2"
          title="タワー" title-color="0xD9486F" content="タワーへ" content-color="0x6B4A2B"/>
  <notice id="4" type="1" level="3" start="0" end="2147483647" interval="0" jump="3"
          title="ショップ" title-color="0xD9486F" content="ショップへ" content-color="0x6B4A2B"/>
  <notice id="5" type="1" level="3" start="0" end="2147483647" interval="0" jump="4"
          title="ランキング" title-color="0xD9486F" content="ランキングへ" content-color="0x6B4A2B"/>
  <notice id="6" type="1" level="2" start="0" end="2147483647" interval="0" jump="5"
          title="ミッション" title-color="0xD9486F" content="ミッションへ" content-color="0x6B4A2B"/>
  <notice id="7" type="1" level="1" start="0" end="2147483647" interval="0" jump="6"
          title="せってい" title-color="0xD9486F" content="せっていへ" content-color="0x6B4A2B"/>
</notices>
)";

ModleFactory& modles() { return *ModleFactory::shardModleFactory(); }

// Each jump and the screen it must open.
struct Jump {
  // The jump attribute of the notice in kNotices; followJump compares it with
  // AnnouncementCell::getJump(). The greeting's 0 has no entry here.
  int target;
  // Names the step in failure messages and in its picture, such as "jump-tower".
  const char* name;
  // Polled until it holds, so it must only look at the game and not act on it.
  std::function<bool(LobbyGame&)> opened;
};

// Builds a check that looks for the screen when it is called, not when it is made. This lets
// kJumps be filled during static initialisation, before a game exists.
template <typename T>
std::function<bool(LobbyGame&)> shows() {
  return [](LobbyGame& game) { return game.shown<T>() != nullptr; };
}

// The size is fixed at 6, one for each notice with a jump. An entry left out would still compile,
// but its empty opened would throw when called.
const std::array<Jump, 6> kJumps{{
    {1, "menu", shows<StartLayer>()},
    {2, "tower",
     [](LobbyGame& game) {
       // The tower's layer alone is not enough: the jump must also have set the battle mode that
       // goes with it.
       return game.shown<PveLayer>() && modles().modle<BattleModle>()->gameMode == kGameModePve;
     }},
    {3, "shop", shows<ShopLayer>()},
    {4, "ranking", shows<RankLayer>()},
    {5, "tasks", shows<TaskLayer>()},
    {6, "settings", shows<SystemSetLayer>()},
}};

// The menu again from a lobby screen: its back button, by title or the arrow where the screens put it.
void backToMenu(LobbyGame& game) {
  // The jump to the menu ends here already, with no way back to press.
  if (game.shown<StartLayer>()) return;
  game.runFor(LobbyGame::kOpening);
  // The title is tried first. Only a screen without a button of that title is left by a tap on the
  // fixed point, which reports nothing itself; a miss shows up in the wait for the menu below.
  if (engine::ControlButton* back = game.button(kBack)) {
    ASSERT_TRUE(game.driver->tap(back));
  } else {
    game.tapAt(kBackArrow);
  }
  ASSERT_TRUE(game.reachQuietMenu());
}

// Expects to start on the menu and ends there again, so the jumps can follow one another in any
// order.
void followJump(LobbyGame& game, const Jump& jump) {
  // Adds the jump's name to each failure below, since the same lines run for all six.
  SCOPED_TRACE(jump.name);
  game.tapAt(kNoticeButton);
  ASSERT_TRUE(game.runUntil([&] { return game.shown<AnnouncementLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  AnnouncementLayer* notices = game.shown<AnnouncementLayer>();
  auto* view = dynamic_cast<engine::ScrollView*>(notices->getChildByTag(AnnouncementLayer::kScrollView));
  ASSERT_NE(view, nullptr);
  // Found by its jump and not by its place, so the order in which the cards are laid out does not
  // matter.
  AnnouncementCell* card = game.driver->find<AnnouncementCell>(
      [&](AnnouncementCell* cell) { return cell->getJump() == jump.target; });
  ASSERT_NE(card, nullptr);
  // Seven cards may not fit the view at once, and a tap needs the button on the screen.
  ASSERT_TRUE(game.bringIntoView(view, card->getJumpButton()));
  // The list is the same for each jump, so one picture of it is enough.
  if (jump.target == 1) game.picture("notices");
  ASSERT_TRUE(game.driver->tap(card->getJumpButton()));
  // Both are needed: a screen that was already there beneath the announcements must not count as
  // opened while they still cover it.
  ASSERT_TRUE(game.runUntil([&] { return !game.shown<AnnouncementLayer>() && jump.opened(game); }));
  game.runFor(LobbyGame::kOpening);
  game.picture(std::string("jump-") + jump.name);
  backToMenu(game);
}

// Walks the three tabs, loading the second page in each. The counts in the model tell when an
// answer has arrived: 20 after the first page, 25 after the second.
void rankings(LobbyGame& game) {
  ASSERT_TRUE(game.driver->tap(game.shown<StartLayer>()->getButton(kRankButton)));
  ASSERT_TRUE(game.runUntil([&] {
    // Waits for the data as well as the screen, since the rows exist only once the server has
    // answered.
    return RankLayer::running() && modles().modle<FriendAndRankModle>()->getShown().size() == kRankPage;
  }));
  game.runFor(LobbyGame::kOpening);
  RankLayer* screen = RankLayer::running();
  // The tabs in their order on the screen: strength, wins, score.
  const std::array<engine::Point, 3> tabs{{{128, 800}, {320, 800}, {512, 800}}};
  // Paired with tabs by index, so both arrays must keep the same order.
  const std::array<const char*, 3> names{"strength", "wins", "score"};
  for (size_t tab = 0; tab < tabs.size(); ++tab) {
    SCOPED_TRACE(names[tab]);
    auto* ranks = modles().modle<FriendAndRankModle>();
    // The first tab is open from the start, with its page already awaited above.
    if (tab > 0) {
      game.tapAt(screen->getChildByTag(RankLayer::kFrame)->convertToWorldSpace(tabs[tab]));
      // The tab before ended with 25 names shown, so a count of 20 proves that its list has been
      // replaced by the first page of this one.
      ASSERT_TRUE(game.runUntil([&] { return ranks->getShown().size() == kRankPage; }));
      game.runFor(LobbyGame::kOpening);
    }
    game.picture(std::string("rank-") + names[tab]);
    // The row after the page asks for the next one.
    RankTableView* table = screen->getListLayer()->getTableView();
    // Rows 0 to 19 are names, which makes index 20 the extra row. The cast gives null if a plain
    // name row is there instead.
    auto* more = dynamic_cast<ButtonViewCell*>(game.rowInView(table, kRankPage));
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(game.driver->tap(LobbyGame::firstButton(more)));
    ASSERT_TRUE(game.runUntil([&] { return ranks->getShown().size() == kRivals + 1; }));
    game.runFor(LobbyGame::kOpening);
    // Exactly 25 rows means that the row asking for more has gone; had it stayed, there would be
    // 26.
    EXPECT_EQ(table->getDataSource()->numberOfCellsInTableView(table), unsigned(kRivals + 1));
    game.picture(std::string("rank-") + names[tab] + "-second-page");
  }
  backToMenu(game);
}

// Turns both sounds off and leaves them so, because nextLogin() checks that they are still off.
// Help and credits are opened from this screen and lead back to it, not to the menu.
void settings(LobbyGame& game) {
  ASSERT_TRUE(game.driver->tap(game.shown<StartLayer>()->getButton(kSettingsButton)));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<SystemSetLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  SystemSetLayer* screen = game.shown<SystemSetLayer>();
  engine::Node* rows = screen->getChildByTag(SystemSetLayer::kContainer);
  auto* sound = modles().modle<SoundModle>();
  // Both must be on at first, or the checks for off below would prove nothing about the taps.
  ASSERT_TRUE(sound->getSoundBackground());
  ASSERT_TRUE(sound->getSoundEffect());
  game.tapAt(rows->convertToWorldSpace({320, 700}));
  game.tapAt(rows->convertToWorldSpace({320, 590}));
  game.runFor(LobbyGame::kOpening);
  EXPECT_FALSE(sound->getSoundBackground());
  EXPECT_FALSE(sound->getSoundEffect());
  // The model has changed by now; this checks that the row's picture followed it.
  EXPECT_TRUE(rows->getChildByTag(SystemSetLayer::kMusicOff)->isVisible());
  EXPECT_FALSE(rows->getChildByTag(SystemSetLayer::kMusicOn)->isVisible());
  game.picture("settings-off");

  // The help pages, one after the other, and one back.
  ASSERT_TRUE(game.driver->tap(game.button(kHelp)));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<HelpLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  HelpLayer* help = game.shown<HelpLayer>();
  // Pages count from kFirstPage up to and including kPageCount. The last one is pictured but not
  // turned, so the loop ends on it.
  for (int page = HelpLayer::kFirstPage; page <= HelpLayer::kPageCount; ++page) {
    EXPECT_EQ(help->getPage(), page);
    game.picture("help-" + std::to_string(page));
    if (page < HelpLayer::kPageCount) {
      ASSERT_TRUE(game.driver->tap(game.button(kNext)));
      game.runFor(LobbyGame::kOpening);
    }
  }
  ASSERT_TRUE(game.driver->tap(game.button(kPrevious)));
  game.runFor(LobbyGame::kOpening);
  // One step back from the last page.
  EXPECT_EQ(help->getPage(), HelpLayer::kPageCount - 1);
  ASSERT_TRUE(game.driver->tap(game.button(kBack)));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<SystemSetLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);

  ASSERT_TRUE(game.driver->tap(game.button(kCredits)));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<CreditsLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_TRUE(game.shown<CreditsLayer>()->getShown()->isVisible());
  game.picture("credits");
  ASSERT_TRUE(game.driver->tap(game.button(kBack)));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<SystemSetLayer>() != nullptr; }));
  backToMenu(game);
}

// Runs in a child of the test, so its findings reach the parent through the exit result and the
// gold written to the file shown. The event comes before the settings, and the gold is written
// last, after the claim has changed it.
void tour(const journey::LobbyServer& server, const std::filesystem::path& home,
          const std::filesystem::path& shown) {
  LobbyGame game(server, home, "tour");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  for (const Jump& jump : kJumps) {
    followJump(game, jump);
    // A failed ASSERT in a helper returns from that helper only. Without this check the tour would
    // go on from whichever screen the failure left open.
    if (testing::Test::HasFatalFailure()) return;
  }

  ASSERT_TRUE(game.driver->tap(game.shown<StartLayer>()->getButton(kEventButton)));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<EventLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  EventLayer* event = game.shown<EventLayer>();
  // The event's texts must be those of the text table, not bare keys or an empty label.
  EXPECT_EQ(event->getNameLabel()->getString(), journey::text("ServerEventName"));
  EXPECT_EQ(event->getDescLabel()->getString(), journey::text("ServerEventDesc"));
  game.picture("event");
  // The reward that the points reach, claimed with a double press: once, and nothing else.
  const int gold = modles().modle<UserModle>()->gold;
  RewardItemCell* reward = nullptr;
  // Looks for the reward by its id, bringing one row after another into view, and stops at the
  // first match.
  for (unsigned row = 0; row < kEventRewards && !reward; ++row) {
    auto* cell = dynamic_cast<RewardItemCell*>(game.rowInView(event->getTableView(), row));
    if (cell && cell->getRewardId() == kReachedReward) reward = cell;
  }
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(game.pressTwice(reward->getButton()));
  // This holds as soon as the first press is paid. A second payment, making 1000 instead of 500,
  // or a refusal in a dialog could come later, so the game runs on and both are checked again
  // below.
  ASSERT_TRUE(game.runUntil([&] { return modles().modle<UserModle>()->gold == gold + kReachedGold; }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  EXPECT_EQ(modles().modle<UserModle>()->gold, gold + kReachedGold);
  game.picture("event-claimed");
  backToMenu(game);
  if (testing::Test::HasFatalFailure()) return;

  rankings(game);
  if (testing::Test::HasFatalFailure()) return;
  settings(game);
  std::ofstream(shown) << modles().modle<UserModle>()->gold;
}

// Logs in anew with the home the tour left behind, and expects the switches off without touching
// them.
void nextLogin(const journey::LobbyServer& server, const std::filesystem::path& home,
               const std::filesystem::path& shown) {
  LobbyGame game(server, home, "tour-login");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  EXPECT_FALSE(modles().modle<SoundModle>()->getSoundBackground());
  EXPECT_FALSE(modles().modle<SoundModle>()->getSoundEffect());
  std::ofstream(shown) << modles().modle<UserModle>()->gold;
}

TEST(LobbyTour, EveryJumpTheEventTheRankingsTheSwitchesTheHelpAndTheCreditsPlay) {
  journey::Folder folder;
  const std::filesystem::path home = folder.path() / "home";
  // The device made here identifies the player: the game logs in from the same home, and the
  // stored record is read back by player.device at the end.
  server::Player player = journey::namedPlayer(journey::homeWithDevice(home, 1), kName);
  // PvP opens at level 12 and tower floor 11, and fills the rankings' values.
  player.level = 12;
  player.pveUnlock = player.pveLast = 11;
  // The event's progress is written straight into the stored player, so no battle has to be played
  // for it.
  player.eventId = kShippedEvent;
  player.eventPoints = kEventPoints;
  journey::writePlayer(folder.path() / "players.db", player);
  // The rivals are stored before the server starts, so they are there for its first ranking.
  for (int rival = 0; rival < kRivals; ++rival) {
    // Numbers from 100 upwards keep the rivals' devices apart from the player's, which is 1.
    server::Player other = journey::namedPlayer(
        journey::homeWithDevice(folder.path() / "rivals", 100 + rival), "ライバル" + std::to_string(rival));
    // Levels run from 1 to 20 and then start again, so rivals 0 and 20 are both at level 1.
    other.level = 1 + rival % 20;
    // All different, from 1000 up to 1851 for the last rival.
    other.score = 1000 + 37 * rival;
    // Shuffles the wins against the scores: rival 5 has 15 and rival 6 has 1. From rival 17 on the
    // values repeat, so this ranking also holds ties.
    other.wins = rival * 3 % 17;
    journey::writePlayer(folder.path() / "players.db", other);
  }
  journey::LobbyServer server(folder.path(), kAddress, {.data = {{"notices.xml", kNotices}}});
  ASSERT_TRUE(server.started());
  const auto logs = engine::test::pictureFolder("lobby-journeys");
  ASSERT_TRUE(journey::passedInChild(logs / "tour.log", [&] { tour(server, home, folder.path() / "tour"); }));
  // The event's reward is kept, and shown again at the next login.
  const auto stored = journey::readPlayer(server.database(), player.device);
  ASSERT_TRUE(stored);
  // The gold the screen showed and the gold the server stored must agree; the next line ties both
  // to the starting gold plus a single reward.
  EXPECT_EQ(journey::readText(folder.path() / "tour"), std::to_string(stored->gold));
  EXPECT_EQ(stored->gold, player.gold + kReachedGold);
  // The same server is still running, so this login reads what the tour left in it.
  ASSERT_TRUE(journey::passedInChild(logs / "tour-login.log",
                                     [&] { nextLogin(server, home, folder.path() / "login"); }));
  EXPECT_EQ(journey::readText(folder.path() / "login"), journey::readText(folder.path() / "tour"));
}

}  // namespace
}  // namespace kz
