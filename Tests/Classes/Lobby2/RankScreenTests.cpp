// The ranking screen: rows and the page row by how much has arrived, a page asked one second later and
// only once, a tab switch that empties the list when its ask leaves, the written values, medals and the
// log of another player's entry, the own panel, the menu's way in through the held loading scene, and the
// screen drawn.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Rank/ButtonViewCell.h"
#include "Classes/Layers/Rank/RankLayer.h"
#include "Classes/Layers/Rank/RankListLayer.h"
#include "Classes/Layers/Rank/RankScene.h"
#include "Classes/Layers/Rank/RankViewCell.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Widgets/LevelWidget.h"
#include "Engine/Render/LabelTTF.h"
#include "Libs/Protocol/Message/CSMsgGetOtherTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetTopListReqEx.h"
#include "Libs/Protocol/Message/SCMsgGetTopListRspEx.h"
#include "Tests/Classes/Lobby2/LobbyListTest.h"
#include "Tests/Support/Classes/LogLines.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;

// Ranking pages are delivered through the network dispatcher into one shared model, and the list
// layer builds its rows from what that model holds. A page or tab ask made on the screen waits in
// a delay queue, so time has to be run before the recording client sees it; the menu's own ask
// leaves at once. Loops clear the model before each pass, because entries stay in it otherwise.
// Pages may arrive before the screen opens or while it is open, and both ways are used.
constexpr int kTopList = 1109;
constexpr int kOtherTopList = 1149;

class RankScreen : public test::LobbyListTest {
 protected:
  FriendAndRankModle& ranks() { return *ModleFactory::shardModleFactory()->modle<FriendAndRankModle>(); }
  // Pages 0 .. pages - 1 arrive as the server sends them; the last holds `lastCount` entries.
  void arrive(int pages, int lastCount = FriendAndRankModle::kPageSize, double value = 10, int first = 0) {
    for (int page = first; page < pages; ++page) {
      proto::SCMsgGetTopListRsp answer;
      answer.set_page(page);
      const int count = page == pages - 1 ? lastCount : FriendAndRankModle::kPageSize;
      for (int i = 0; i < count; ++i) {
        auto* entry = answer.add_playerinfo();
        // Names run on across pages: the first entry of page 1 is number 21. The 20 written here
        // has to match the model's page size, or numbers would repeat or skip.
        entry->set_name("プレイヤー" + std::to_string(page * 20 + i + 1));
        entry->set_level(static_cast<unsigned>(3 + i % 20));
        entry->set_headid(1 + i % 3);
        entry->set_authid("auth-" + std::to_string(i));
        // The shown value travels in this field for each kind of ranking, so the wins and score
        // cases are fed through it too, while the score field stays 0.
        entry->set_fightstrength(value);
        entry->set_score(0);
      }
      deliver<proto::SCMsgGetTopListRspEx>(answer);
    }
  }
  RankLayer* open() {
    if (!show<RankScene>()) return nullptr;
    return RankLayer::running();
  }
  RankTableView* table(RankLayer* screen) { return screen->getListLayer()->getTableView(); }
  // The list layer is asked to build the row, instead of the table for the cell on screen, so rows
  // far down can be read without scrolling.
  engine::TableViewCell* row(RankLayer* screen, unsigned index) {
    return screen->getListLayer()->tableCellAtIndex(table(screen), index);
  }
  std::string ownText(RankLayer* screen, int tag) {
    auto* label = childByTag<engine::LabelTTF>(screen->getOwnPanel(), tag);
    return label ? label->getString() : "<none>";
  }
};

TEST_F(RankScreen, RowsAndThePageRowFollowWhatHasArrived) {
  struct Case {
    int pages, last;
    // A full page brings a page row: 20 + 1 = 21. A short last page ends the list, so 20 + 17
    // stays 37, and after five full pages the list stops at 100 with no page row.
    unsigned rows;
  } cases[] = {{0, 0, 0}, {1, 20, 21}, {2, 17, 37}, {5, 20, 100}};
  for (const Case& c : cases) {
    ranks().ClearByRankTypeChange();
    if (c.pages > 0) arrive(c.pages, c.last);
    RankLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(rows(table(screen)), c.rows) << c.pages << "/" << c.last;
    if (c.rows == 21) {
      // Entries take rows 0 to 19, so the page row is at index 20.
      auto* more = dynamic_cast<ButtonViewCell*>(row(screen, 20));
      ASSERT_NE(more, nullptr);
      EXPECT_TRUE(more->isNext());
    }
    leave();
  }
}

TEST_F(RankScreen, AnEmptyListSaysSoUntilEntriesArrive) {
  engine::test::OffscreenRenderer offscreen;
  ranks().ClearByRankTypeChange();
  RankLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->getEmptyWord(), nullptr);
  EXPECT_TRUE(screen->getEmptyWord()->isVisible());
  runFor(0.6f);
  writeScreenshot(offscreen, "rank-empty.png");
  // The entries come while the screen is open, and the word is hidden by the delivery itself, with
  // no frame run in between.
  arrive(1, 3);
  EXPECT_FALSE(screen->getEmptyWord()->isVisible());
}

TEST_F(RankScreen, APageIsAskedOneSecondLaterAndOnlyOnce) {
  arrive(1);
  RankLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  auto* more = dynamic_cast<ButtonViewCell*>(row(screen, 20));
  ASSERT_NE(more, nullptr);
  more->buttonContinueCallBack(nullptr);
  more->buttonContinueCallBack(nullptr);
  // The lock is set by the press and not by the sending, so the second press is refused while the
  // first ask is still waiting.
  EXPECT_FALSE(screen->isPageRequestAllowed());
  // 0.9 seconds is just short of the delay, and the 0.2 added below makes 1.1, just past it.
  runFor(0.9f);
  EXPECT_TRUE(sentIds().empty());
  runFor(0.2f);
  EXPECT_EQ(takeSent(),
            (std::vector<std::pair<int, std::string>>{
                {kTopList, test::bytes<proto::CSMsgGetTopListReq>([](auto& b) { b.set_page(1); })}}));
  // Page 1 alone arrives, which opens the lock again. 40 entries and the page row make 41.
  arrive(2, 20, 10, 1);
  EXPECT_TRUE(screen->isPageRequestAllowed());
  EXPECT_EQ(rows(table(screen)), 41u);
}

TEST_F(RankScreen, ATabAsksForItsFirstPageAndEmptiesTheListWhenTheAskLeaves) {
  arrive(1);
  RankLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  screen->buttonWingameCallBack(nullptr);
  EXPECT_EQ(ranks().rankType, kRankTypeWins);
  // The type changes on the press, but the old 20 entries stay until the ask leaves, so the list
  // is not blank during the wait.
  EXPECT_EQ(ranks().getShown().size(), 20u);
  engine::LabelTTF* winsTab = dynamic_cast<engine::LabelTTF*>(screen->getTabLabel(1));
  ASSERT_NE(winsTab, nullptr);
  EXPECT_EQ(winsTab->getColor(), (engine::Color3B{102, 60, 0}));
  EXPECT_EQ(screen->getTabLabel(0)->getColor(), (engine::Color3B{168, 111, 30}));
  runFor(1.1f);
  EXPECT_TRUE(ranks().getShown().empty());
  // The wins ranking has a request of its own that carries the type beside the page, unlike the
  // first ranking's request.
  EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{
                            {kOtherTopList, test::bytes<proto::CSMsgGetOtherTopListReq>([](auto& b) {
                               b.set_page(0);
                               b.set_type(kRankTypeWins);
                             })}}));
  // Leaving drops the asks still waiting.
  screen->buttonScoreCallBack(nullptr);
  leave();
  // Longer than the one second delay, so an ask that had outlived the screen would have been sent
  // by now.
  runFor(1.5f);
  EXPECT_TRUE(sentIds().empty());
  EXPECT_EQ(DelayMessageManager::sharedDelayMessageManager()->getPendingCount(), 0u);
}

TEST_F(RankScreen, EntriesAreWrittenByKindAndAnotherPlayersAccountStaysOutOfTheLog) {
  struct Case {
    int kind;
    double value;
    const char* shown;
    // Wins are cut to a whole number, not rounded: 12.9 shows 12. The other two kinds are rounded
    // to two places, so 123.456 shows 123.46 and 1.5 is filled up to 1.50.
    const char* title;
  } cases[] = {{kRankTypeWins, 12.9, "12", "勝利数"},
               {kRankTypeScore, 1.5, "1.50", "対戦スコア"},
               {kRankTypeFightStrength, 123.456, "123.46", "戦闘力"}};
  for (const Case& c : cases) {
    ranks().ClearByRankTypeChange();
    ranks().rankType = c.kind;
    arrive(1, 5, c.value);
    RankLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    auto* first = dynamic_cast<RankViewCell*>(row(screen, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getValueLabel()->getString(), c.shown);
    EXPECT_EQ(first->getValueTitle()->getString(), c.title);
    leave();
  }
  ranks().ClearByRankTypeChange();
  proto::SCMsgGetTopListRsp answer;
  answer.set_page(0);
  for (const char* name : {"%s%n%d", "にばん", "さんばん", "よんばん"}) {
    auto* entry = answer.add_playerinfo();
    entry->set_name(name);
    entry->set_level(7);
    entry->set_headid(2);
    entry->set_authid("secret-account-7");
    entry->set_fightstrength(1);
    entry->set_score(0);
  }
  deliver<proto::SCMsgGetTopListRspEx>(answer);
  // The log is watched from before the screen opens, since opening it and building its rows is
  // what writes the entries.
  test::LogLines log;
  RankLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  for (unsigned i = 0; i < 4; ++i) {
    auto* entry = dynamic_cast<RankViewCell*>(row(screen, i));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getRankLabel()->getString(), std::to_string(i + 1));
    // Entry i shows mark i and no other. An entry whose index has no mark shows none, which is why
    // there are more than just the leading names.
    for (int mark = 0; mark < RankViewCell::kMarks; ++mark)
      EXPECT_EQ(entry->getMark(mark)->isVisible(), static_cast<int>(i) == mark) << i;
    EXPECT_TRUE(entry->getLevelBadge()->isVisible());
  }
  // Finding the name shows that the entry was logged at all, with its percent signs intact.
  // Without this, the missing account below would prove nothing.
  EXPECT_TRUE(log.mentions("%s%n%d"));
  EXPECT_FALSE(log.mentions("secret-account-7"));
}

TEST_F(RankScreen, TheOwnPanelShowsThePlayersPlaceOrDashes) {
  // Rank 0 means that the player has no place, and then the value is dashes as well.
  user()->rank = 0;
  RankLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ownText(screen, RankLayer::kOwnRank), "－－");
  EXPECT_EQ(ownText(screen, RankLayer::kOwnValue), "－－－－");
  leave();
  user()->rank = 5;
  user()->fightStrength = 123.456f;
  screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ownText(screen, RankLayer::kOwnRank), "5");
  EXPECT_EQ(ownText(screen, RankLayer::kOwnValue), "123.46");
  EXPECT_EQ(ownText(screen, RankLayer::kOwnValueTitle), "戦闘力");
  // No known place in the wins ranking.
  screen->buttonWingameCallBack(nullptr);
  // The player's place 5 belongs to the fight strength ranking, so the panel must not carry it
  // over to another tab.
  EXPECT_EQ(ownText(screen, RankLayer::kOwnRank), "－－");
}

TEST_F(RankScreen, TheMenuHoldsTheLoadingSceneUntilTheFirstPageArrives) {
  SceneTable::shared().replace("RankScene", [](int) -> BaseScene* { return RankScene::create(); });
  director().replaceScene(MainScene::create());
  step();
  find<StartLayer>()->buttonThreeCallBack(nullptr);
  EXPECT_EQ(takeSent(),
            (std::vector<std::pair<int, std::string>>{
                {kTopList, test::bytes<proto::CSMsgGetTopListReq>([](auto& b) { b.set_page(0); })}}));
  // Half a second passes without an answer, so the screen is held back by the missing page and not
  // by a timer that has yet to run out.
  runFor(0.5f);
  EXPECT_NE(sceneName(), "RankScene");
  arrive(1);
  runFor(0.2f);
  EXPECT_EQ(sceneName(), "RankScene");
  ASSERT_NE(RankLayer::running(), nullptr);
  EXPECT_EQ(rows(table(RankLayer::running())), 21u);
}

TEST_F(RankScreen, TheScreenAndTheOwnRowAreDrawn) {
  engine::test::OffscreenRenderer offscreen;
  user()->rank = 12;
  user()->fightStrength = 1520.5f;
  user()->name = "ぽむぽむ";
  arrive(1, 20, 2345.67);
  RankLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  runFor(0.6f);
  writeScreenshot(offscreen, "rank.png");
  engine::TableViewCell* own = screen->getListLayer()->createSellCell();
  ASSERT_NE(own, nullptr);
  // The list's entries are all named プレイヤー with a number, so this name can only come from the
  // player's own data.
  EXPECT_EQ(dynamic_cast<RankViewCell*>(own)->getNameLabel()->getString(), "ぽむぽむ");
}

}  // namespace
}  // namespace kz
