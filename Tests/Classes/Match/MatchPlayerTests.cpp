// The match-making screen: the player's card and energy, the search and the robot that takes the place of
// a missing opponent, the opponent's readiness, Start, the battle start, and what leaving without a battle
// leaves behind.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Match/MatchPlayerLayer.h"
#include "Classes/Layers/Match/MatchPlayerScene.h"
#include "Classes/Layers/Match/PlayerCard.h"
#include "Classes/Layers/Match/RivalMessageLayer.h"
#include "Classes/Modles/UserProperty.h"
#include "Classes/Utils/GameUtils.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Match/MatchTest.h"

namespace kz {
namespace {

// The tests take the server's part: they fill in the shared battle() record, post messages on the
// bus, and then read the screen's nodes, the battle record and the requests sent. The match and
// ready messages are posted without data, so the opponent has to be in battle() before the message
// goes out. A robot likewise has to be there before this delay runs out. takeSent() empties the
// record of requests, so each check covers one stage of the search.
constexpr float kRobotDelay = 15.0f;

class MatchPlayerTest : public test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    standIn({"ItemEquipScene"});
    battle().gameMode = kGameModePvp;
    user()->name = "みかん";
    // Five points is a full store: the energy row shows "MAX" for it, and a larger number shows
    // only the surplus.
    user()->energy = 5;
    user()->gold = 1000;
  }
  MatchPlayerLayer* open() {
    ScreenScene::showNow(MatchPlayerScene::create());
    step();
    auto* scene = dynamic_cast<MatchPlayerScene*>(this->scene());
    return scene ? scene->getLayer() : nullptr;
  }
  static std::string text(engine::Node* node) {
    // The cast of a null node gives null, so a missing child reads as empty text.
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    return label ? label->getString() : "";
  }
  std::string energyText(MatchPlayerLayer* layer) {
    return text(layer->getPanel()->getChildByTag(MatchPlayerLayer::kEnergyTag));
  }
  // Each record has a streak of 3 and a score of 1234. A rank of 0 means unranked.
  static UserProperty* record(const char* name, int rank) {
    UserProperty* rival = UserProperty::create();
    rival->name = name;
    rival->rank = rank;
    rival->score = 1234;
    rival->level = 7;
    rival->headId = 2;
    rival->winStreak = 3;
    return rival;
  }
  void post(unsigned type, engine::Object* data = nullptr) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(type, nullptr, nullptr, data);
  }
  // Result 0 accepts the cancel and lets the screen go on. With any other result used here, 1, the
  // screen stays as it is.
  void cancelAnswered(int result) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(result), "result");
    post(kMsgMatchCancelled, payload);
  }
};

TEST_F(MatchPlayerTest, TheEnergyRowShowsWhatIsHeldAndCountsDownToTheNextPoint) {
  struct Case {
    int energy;
    std::string shown;
  };
  // 7 points are two above the full 5, hence "+2".
  for (const Case& c : {Case{5, "MAX"}, Case{7, "+2"}}) {
    user()->energy = c.energy;
    MatchPlayerLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(energyText(layer), c.shown);
    // Time passes to show that no countdown replaces the text while the energy is full.
    runFor(2.0f);
    EXPECT_EQ(energyText(layer), c.shown);
  }
  user()->energy = 3;
  user()->energyRestoreSeconds = 120;
  // The wait of 120 seconds starts now. The test then works from the remaining time the layer
  // reports, since a second may already have gone by; the bound of 100 leaves room for that.
  user()->energyClock = static_cast<int>(engine::Clock::wallSeconds());
  MatchPlayerLayer* layer = open();
  const int left = layer->getEnergySeconds();
  EXPECT_GT(left, 100);
  EXPECT_EQ(energyText(layer), GameUtils::formatTimeForCutdownShort(left)->getCString());
  // Just over one second, so the countdown moves by one step and not two.
  runFor(1.05f);
  EXPECT_EQ(layer->getEnergySeconds(), left - 1);
  EXPECT_EQ(energyText(layer), GameUtils::formatTimeForCutdownShort(left - 1)->getCString());
}

TEST_F(MatchPlayerTest, TheCardsShowDashesForTheUnranked) {
  user()->rank = 0;
  MatchPlayerLayer* layer = open();
  engine::Node* info = layer->getPanel()->getChildByTag(MatchPlayerLayer::kInfoTag);
  EXPECT_EQ(text(info->getChildByTag(MatchPlayerLayer::kRankTag)), PlayerCard::kNoRank);
  EXPECT_EQ(text(info->getChildByTag(MatchPlayerLayer::kScoreTag)), PlayerCard::kNoScore);
  EXPECT_EQ(text(info->getChildByTag(MatchPlayerLayer::kNameTag)), "みかん");
  // Start stays disabled until an opponent is there; it is checked again after the match.
  EXPECT_FALSE(layer->getStartButton()->isEnabled());

  battle().opponent = record("りんご", 12);
  // Both the record and the flag are set before the message, which only tells the screen to look
  // at them.
  battle().opponentMatched = true;
  post(kMsgMatchFound);
  RivalMessageLayer* card = layer->getRivalCard();
  ASSERT_NE(card, nullptr);
  engine::Node* rival = card->getChildByTag(RivalMessageLayer::kCardTag);
  EXPECT_EQ(text(rival->getChildByTag(RivalMessageLayer::kRankTag)), "12");
  EXPECT_EQ(text(rival->getChildByTag(RivalMessageLayer::kNameTag)), "りんご");
  engine::Node* streak = card->getChildByTag(RivalMessageLayer::kStreakNodeTag);
  EXPECT_TRUE(streak->isVisible());
  EXPECT_EQ(text(streak->getChildByTag(RivalMessageLayer::kStreakTag)), "3");
  EXPECT_TRUE(layer->getStartButton()->isEnabled());
  EXPECT_FALSE(layer->getChildByTag(MatchPlayerLayer::kSearchTag)->isVisible());
}

TEST_F(MatchPlayerTest, WithoutEnergyNoMatchIsAskedForAndReturnLeadsToTheMenu) {
  user()->energy = 0;
  MatchPlayerLayer* layer = open();
  EXPECT_TRUE(layer->isMatchBreak());
  const std::vector<std::string> sent = takeSent();
  EXPECT_FALSE(has(sent, "CSMsgWaitMatchReq"));
  EXPECT_FALSE(has(sent, "CSMsgAskRobotInfoReq"));
  // The cancel goes out although no search was started.
  EXPECT_TRUE(has(sent, "CSMsgCancelMatchReq"));
  // The last opponent presses Start now: no card to stamp, nothing breaks.
  post(kMsgBattleReady);
  EXPECT_EQ(layer->getRivalCard(), nullptr);
  layer->buttonReturnCallBack(nullptr);
  // Return leads straight to the menu here, without waiting for an answer to the cancel.
  EXPECT_EQ(asked, (std::vector<std::string>{"MainScene:0"}));
}

TEST_F(MatchPlayerTest, TheRobotComesWhenNobodyDoesAndIsReadyAtOnce) {
  MatchPlayerLayer* layer = open();
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgWaitMatchReq", "CSMsgAskRobotInfoReq"}));
  // Set after the opening requests and before the delay ends, as if the server had answered the
  // request for a robot.
  battle().robot = record("ロボ", 0);
  runFor(kRobotDelay + 0.1f);
  EXPECT_TRUE(battle().robotBattle);
  // The robot's card does not come yet: the search is cancelled first, and the answer to that
  // brings the card.
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgCancelMatchReq"}));
  cancelAnswered(0);
  RivalMessageLayer* card = layer->getRivalCard();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->getReadyNode()->isVisible());
  // The avatar is darkened to half brightness once its player is ready.
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(card->getAvatar())->getColor(), engine::Color3B(128, 128, 128));
  // Hidden for the robot even though its record has a streak of 3.
  EXPECT_FALSE(card->getChildByTag(RivalMessageLayer::kStreakNodeTag)->isVisible());
  // The robot battle is asked for without a press on Start.
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgRobotPvpStartReq"}));
  runFor(0.4f);
  picture("match-robot.png");

  // The battle starts: the PvP battle's mode, one energy point spent, nothing of the screen left listening.
  post(kMsgBattleStart);
  EXPECT_EQ(battle().gameMode, kGameModePvpBattle);
  EXPECT_EQ(user()->energy, 4);
  EXPECT_TRUE(battle().robotBattle);
  // The menu is asked for first, and only that first entry is checked here.
  EXPECT_EQ(asked.front(), "MainScene:0");
}

TEST_F(MatchPlayerTest, ARealOpponentStopsTheRobotTimerAndARematchStartsIt) {
  MatchPlayerLayer* layer = open();
  // A robot is at hand as well, so its absence after the full delay shows that the match stopped
  // the timer.
  battle().robot = record("ロボ", 0);
  battle().opponent = record("りんご", 3);
  battle().opponentMatched = true;
  post(kMsgMatchFound);
  runFor(kRobotDelay + 1);
  EXPECT_FALSE(battle().robotBattle);
  takeSent();

  battle().opponentMatched = false;  // the opponent left the room
  post(kMsgMatchAgain);
  EXPECT_EQ(layer->getRivalCard(), nullptr);
  // The search is asked for again but no new robot info; the robot set above is still held and is
  // the one the timer brings in.
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgWaitMatchReq"}));
  runFor(kRobotDelay + 0.1f);
  EXPECT_TRUE(battle().robotBattle);
}

TEST_F(MatchPlayerTest, StartPaysTheItemsOnceAndStampsThePlayerReady) {
  // Item 2 costs 200, so the first Start takes the gold from 1000 to 800.
  user()->setSlotItem(0, 2);
  MatchPlayerLayer* layer = open();
  battle().opponent = record("りんご", 3);
  battle().opponentMatched = true;
  post(kMsgMatchFound);
  takeSent();
  layer->buttonStartCallBack(nullptr);
  // The carried items go out ahead of the ready message.
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgCarryItemReq", "CSMsgReadyReq"}));
  EXPECT_EQ(user()->gold, 800);
  EXPECT_TRUE(layer->getReadyNode()->isVisible());
  // The item is paid by now, so a second press costs nothing.
  layer->buttonStartCallBack(nullptr);
  EXPECT_EQ(user()->gold, 800);
  // This message is about the opponent: it stamps the rival's card, while the player's own stamp
  // came with Start.
  post(kMsgBattleReady);
  EXPECT_TRUE(layer->getRivalCard()->getReadyNode()->isVisible());
  runFor(0.4f);
  picture("match-ready.png");
}

TEST_F(MatchPlayerTest, LeavingWithoutABattleCancelsTheSearchAndDropsTheRobot) {
  struct Case {
    const char* what;
    // The callback that leaves the screen. Null stands for leaving by a plain scene change, with
    // no button pressed.
    void (MatchPlayerLayer::*leave)(engine::Object*);
  };
  const Case cases[] = {
      {"the energy button", &MatchPlayerLayer::buttonShopOpenCallBack},
      {"another scene", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatchPlayerLayer* layer = open();
    battle().robot = record("ロボ", 0);
    runFor(kRobotDelay + 0.1f);
    cancelAnswered(0);
    ASSERT_TRUE(battle().robotBattle);
    // Drops the cancel sent when the robot came, so the one found below can only come from
    // leaving.
    takeSent();
    if (c.leave) {
      (layer->*c.leave)(nullptr);
    } else {
      ScreenScene::showNow(ScreenScene::create<test::StandInScene>());
    }
    step();
    EXPECT_FALSE(battle().robotBattle);
    EXPECT_EQ(battle().robot, nullptr);
    EXPECT_TRUE(has(takeSent(), "CSMsgCancelMatchReq"));
    // The answer to that cancel finds nobody listening.
    asked.clear();
    cancelAnswered(0);
    EXPECT_TRUE(asked.empty());
  }
}

TEST_F(MatchPlayerTest, ReturnCancelsAndTheAnswerLeadsBackToTheEquipment) {
  MatchPlayerLayer* layer = open();
  takeSent();
  layer->buttonReturnCallBack(nullptr);
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgCancelMatchReq"}));
  // Return only asks for the cancel. The screen changes when the answer comes, not before.
  EXPECT_TRUE(asked.empty());
  cancelAnswered(1);  // refused: the screen stays
  EXPECT_TRUE(asked.empty());
  cancelAnswered(0);
  EXPECT_EQ(asked, (std::vector<std::string>{"ItemEquipScene:0"}));
  step();
  // Leaving by a scene change sends a cancel of its own, but here the search has already been
  // cancelled.
  EXPECT_TRUE(takeSent().empty());  // left by the answer: no second cancel
}

}  // namespace
}  // namespace kz
