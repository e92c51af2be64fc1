// The event screen: the time and the running or ended marks, the server's texts as they came, each reward
// step's state (equal points take it, points beyond 32 bits count whole), a claim answered on the row it
// belongs to, no event at all, the menu's way in, and the screen drawn.

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Event/EventLayer.h"
#include "Classes/Layers/Event/EventScene.h"
#include "Classes/Layers/Event/RewardItemCell.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Modles/EventModle.h"
#include "Classes/Modles/RewardRecord.h"
#include "Classes/Scenes/MainScene.h"
#include "Libs/Protocol/Message/CSMsgActivityRewardReqEx.h"
#include "Libs/Protocol/Message/SCMsgActivityRewardRspEx.h"
#include "Tests/Classes/Lobby2/LobbyListTest.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;

// Puts an event into the shared event model, opens the screen on it and reads its labels, marks
// and reward rows. hold() comes before open(), and reward steps and claimed ids are added to the
// event in between, so the screen finds them when it is built. Row positions follow the order in
// which steps were added, while claims and answers go by the step's id. A claim is checked as the
// bytes sent, and the server's reply is fed in with deliver().
constexpr int kClaimReward = 1153;

// The shared helper fills in the reward's type and amount; the id and the points needed are added
// under their own keys. The points needed are an int, while an event's progress has 64 bits.
engine::Dictionary* rewardStep(int id, int condition, int type, int number) {
  engine::Dictionary* reward = createRewardRecord(type, 0, number);
  reward->setObject(engine::Integer::create(id), "Id");
  reward->setObject(engine::Integer::create(condition), "Condition");
  return reward;
}

class EventScreen : public test::LobbyListTest {
 protected:
  // Returns the very event it has put into the model, so what a test adds through the pointer
  // shows up on the screen. A second call puts a new event in place of the first.
  EventProperty* hold(int startTime, int endTime, int64_t progress) {
    auto* event = EventProperty::create();
    event->eventId = 12;
    event->name = "春のフルーツまつり";
    event->desc = "バトルでポイントを集めよう！";
    event->startTime = startTime;
    event->endTime = endTime;
    event->progress = progress;
    // Each event gets its own empty list; the tests add to it directly and need it to be there.
    event->rewards = engine::Array::create();
    ModleFactory::shardModleFactory()->modle<EventModle>()->setEvent(event);
    return event;
  }
  EventLayer* open() {
    if (!show<EventScene>()) return nullptr;
    return find<EventLayer>();
  }
  // Null when the table has no cell for the row or the cell is of another class.
  RewardItemCell* row(EventLayer* screen, unsigned index) {
    if (auto* shown = dynamic_cast<RewardItemCell*>(screen->getTableView()->cellAtIndex(index))) return shown;
    return nullptr;
  }
};

TEST_F(EventScreen, TheEndTimeAndTheMarksFollowTheEventsTimes) {
  // An end time of 0 counts as ended, with or without a start. An end without a start shows
  // neither mark, and the time and the running mark appear when both are set.
  struct Case {
    int start, end;
    bool time, startSign, endSign;
  } cases[] = {
      {1'743'000'000, 0, false, false, true},
      {0, 0, false, false, true},
      {0, 1'744'000'000, false, false, false},
      {1'743'000'000, 1'744'000'000, true, true, false},
  };
  for (const Case& c : cases) {
    hold(c.start, c.end, 0);
    EventLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTimeLabel()->isVisible(), c.time) << c.start << " " << c.end;
    EXPECT_EQ(screen->getStartSign()->isVisible(), c.startSign) << c.start << " " << c.end;
    EXPECT_EQ(screen->getEndSign()->isVisible(), c.endSign) << c.start << " " << c.end;
    if (c.time) {
      // Checks the shape of the text and not its digits, which depend on the time zone the test
      // runs in.
      EXPECT_TRUE(std::regex_match(screen->getTimeLabel()->getString(),
                                   std::regex("終了：\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d")))
          << screen->getTimeLabel()->getString();
    }
    // Takes the screen down before the next case replaces the event it was built on.
    leave();
  }
}

TEST_F(EventScreen, ServerTextsShowAsTheyCameAndEachStepTakesItsState) {
  hold(1, 2, 300);
  EventProperty* second = ModleFactory::shardModleFactory()->modle<EventModle>()->getEvent();
  // The percent signs would be eaten or read as arguments if the name were used as a format
  // string; it has to come out unchanged.
  second->name = "100% 当選 %s%n";
  // This text is also a key of the localized texts, and the label shows what is found under it.
  second->desc = "MailWelcomeTitle";
  second->rewards->addObject(rewardStep(1, 100, 200, 500));  // taken before the screen opened
  second->rewards->addObject(rewardStep(2, 300, 201, 20));   // exactly reached
  second->rewards->addObject(rewardStep(3, 301, 6, 5));      // one short
  // The list holds step ids, not row positions: id 1 is row 0.
  second->claimed.push_back(1);
  EventLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getNameLabel()->getString(), "100% 当選 %s%n");
  EXPECT_EQ(screen->getDescLabel()->getString(), "ポムピクへようこそ！");
  EXPECT_EQ(screen->getPointLabel()->getString(), "300");
  ASSERT_EQ(rows(screen->getTableView()), 3u);
  RewardItemCell* taken = row(screen, 0);
  RewardItemCell* reached = row(screen, 1);
  RewardItemCell* short1 = row(screen, 2);
  ASSERT_TRUE(taken && reached && short1);
  EXPECT_EQ(taken->getState(), RewardItemCell::kTaken);
  EXPECT_FALSE(taken->getButton()->isVisible());
  EXPECT_TRUE(taken->getTakenSign()->isVisible());
  EXPECT_TRUE(taken->getCover()->isVisible());
  EXPECT_EQ(reached->getState(), RewardItemCell::kTakeable);
  EXPECT_TRUE(reached->getButton()->isEnabled());
  EXPECT_EQ(reached->getConditionLabel()->getString(), "300ポイント達成");
  EXPECT_EQ(short1->getState(), RewardItemCell::kNotMet);
  // A step out of reach keeps its button but disabled, whereas a taken one hides it behind the
  // sign and the cover.
  EXPECT_TRUE(short1->getButton()->isVisible());
  EXPECT_FALSE(short1->getButton()->isEnabled());
  leave();

  // Points beyond the 32-bit range are shown whole and compared whole.
  hold(1, 2, 5'000'000'000LL)->rewards->addObject(rewardStep(1, 2'000'000'000, 201, 20));
  screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getPointLabel()->getString(), "5000000000");
  EXPECT_EQ(row(screen, 0)->getState(), RewardItemCell::kTakeable);
}

TEST_F(EventScreen, AClaimTurnsOnlyItsOwnRowTaken) {
  EventProperty* event = hold(1, 2, 1000);
  event->rewards->addObject(rewardStep(1, 100, 200, 500));
  event->rewards->addObject(rewardStep(2, 300, 201, 20));
  user()->gold = 0;
  EventLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  // Pressed twice before the answer: one claim.
  tap(row(screen, 1)->getButton());
  tap(row(screen, 1)->getButton());
  // The message names the event by the id that hold() gave it and the step by its own id.
  EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{
                            {kClaimReward, test::bytes<proto::CSMsgActivityRewardReq>([](auto& b) {
                               b.set_activityid(12);
                               b.set_rewardid(2);
                             })}}));
  proto::SCMsgActivityRewardRsp refused;
  // A result other than 0 leaves the row as it was, although the answer names its reward.
  refused.set_result(-9001);
  refused.set_rewardid(2);
  deliver<proto::SCMsgActivityRewardRspEx>(refused);
  EXPECT_EQ(row(screen, 1)->getState(), RewardItemCell::kTakeable);

  proto::SCMsgActivityRewardRsp answer;
  answer.set_result(0);
  answer.set_rewardid(2);
  deliver<proto::SCMsgActivityRewardRspEx>(answer);
  // The answer is matched by reward id, so id 2 turns row 1 and leaves row 0 to be claimed.
  EXPECT_EQ(row(screen, 1)->getState(), RewardItemCell::kTaken);
  EXPECT_EQ(row(screen, 0)->getState(), RewardItemCell::kTakeable);
}

TEST_F(EventScreen, WithoutAnEventTheScreenStaysEmptyAndTheMenuSaysSo) {
  // No event was put into the model, so the screen does not build its table at all: the getter
  // gives null and row() must not be used here.
  EventLayer* screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getTableView(), nullptr);
  EXPECT_EQ(screen->getNameLabel()->getString(), "");

  director().replaceScene(MainScene::create());
  step();
  find<StartLayer>()->buttonTwoCallBack(nullptr);
  // The menu decides when the event data is reported ready, not at the press. The test sends that
  // message itself, first without an event and then with one.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgEventDataReady, nullptr, nullptr);
  step();
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("UIEventNotStart"));
  hold(1, 2, 0);
  find<StartLayer>()->buttonTwoCallBack(nullptr);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgEventDataReady, nullptr, nullptr);
  runFor(0.1f);
  EXPECT_EQ(sceneName(), "EventScene");
}

TEST_F(EventScreen, TheScreenIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  // With 320 points and step 1 claimed, the needs of 100, 300, 500 and 1000 show one step taken,
  // one to take and two out of reach in a single picture.
  EventProperty* event = hold(1'743'000'000, 1'744'000'000, 320);
  event->desc = "期間中にバトルで勝つとポイントがたまるよ。ポイントに応じてプレゼントがもらえる！";
  event->rewards->addObject(rewardStep(1, 100, 200, 500));
  event->rewards->addObject(rewardStep(2, 300, 201, 20));
  event->rewards->addObject(rewardStep(3, 500, 6, 5));
  event->rewards->addObject(rewardStep(4, 1000, 201, 50));
  event->claimed.push_back(1);
  user()->level = 12;
  user()->headId = 2;
  ASSERT_NE(open(), nullptr);
  runFor(0.6f);
  writeScreenshot(offscreen, "event.png");
}

}  // namespace
}  // namespace kz
