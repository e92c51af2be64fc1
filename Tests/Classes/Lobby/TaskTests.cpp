// The task screen: the tabs and their lists, rows by state and their rewards, accepting (and the daily
// limit), cancelling and claiming with the screen's copy kept in step, the countdown and its free refresh,
// the refresh bought with crystal (too little, a double press), what leaving leaves registered, and the
// screen drawn for a person to look at.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Task/TaskItemCell.h"
#include "Classes/Layers/Task/TaskLayer.h"
#include "Classes/Layers/Task/TaskScene.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/TaskModle.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Lobby/LobbyTest.h"

namespace kz {
namespace {

// Seeds the task model, opens the task screen on it, and drives the screen through the callbacks
// of its layer and rows, checking request ids, labels, model values and scene changes. The
// constants are the ids sentIds() reports for the four requests; reading that list empties it, so
// a bare call after opening clears the way for the next check. The layer keeps its own copy of the
// tasks and builds the table's cells from it, so a cell pointer is good only until the row is
// removed or the table is rebuilt, and row() is asked again after that.
constexpr int kAccept = 1098;
constexpr int kCancel = 1099;
constexpr int kGetReward = 1100;
constexpr int kRefresh = 1101;

// The five seeded tasks cover both tabs: 101, 102 and 104 are daily tasks, one each offered, done
// and accepted, while 1 and 2 are guide tasks, one offered and one accepted.
class TaskTest : public test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    for (const char* table : {"Task", "TaskCommon", "SkillBook"})
      copyBuilt(std::string("Document/Datas/") + table + ".plist");
    DataFactory::sharedDataFactory()->setup();
    standIn({"MainScene", "ShopScene"});
    TaskModle* model = tasks();
    model->setTasks({task(101, 0, kTaskStateOffered), task(102, 1, kTaskStateDone),
                     task(104, 4, kTaskStateAccepted), task(1, 0, kTaskStateOffered),
                     task(2, 0, kTaskStateAccepted)});
    model->setRefreshed(true);
    model->setTaskRefreshLeftTime(90);
    // Both task tutorials are behind the player, unless a test says otherwise.
    for (int slot : {kClientDataTaskAcceptGuide, kClientDataTaskRewardGuide})
      clientData()->changeClientData(slot, 999);
  }
  ClientDataModle* clientData() { return ModleFactory::shardModleFactory()->modle<ClientDataModle>(); }
  // The done flag is derived from the state, so a seeded record cannot contradict itself.
  static TaskProperty task(int id, int progress, int state) {
    TaskProperty record(id);
    record.progress = progress;
    record.state = state;
    record.done = state == kTaskStateDone;
    return record;
  }
  TaskModle* tasks() { return ModleFactory::shardModleFactory()->modle<TaskModle>(); }
  // The new scene is in place only after step(). The result is null when the scene has no content
  // or its first child is not a TaskLayer, which is why callers assert on it.
  TaskLayer* open() {
    director().replaceScene(ScreenScene::create<TaskScene>());
    step();
    auto& children = dynamic_cast<BaseScene*>(scene())->getContentLayer()->getChildren();
    return children.empty() ? nullptr : dynamic_cast<TaskLayer*>(children.front());
  }
  // The row showing the task, or null.
  TaskItemCell* row(TaskLayer* layer, int taskId) {
    // Searches by task id, so tests do not depend on the order of the rows. An index without a
    // cell is skipped, so null can also mean that the row has no cell at the moment.
    for (unsigned i = 0; i < layer->getRows().size(); ++i) {
      auto* cell = dynamic_cast<TaskItemCell*>(layer->getTableView()->cellAtIndex(i));
      if (cell && cell->getTaskId() == taskId) return cell;
    }
    return nullptr;
  }
  // Which of accept, claim and cancel the row shows.
  static std::string buttons(TaskItemCell* cell) {
    // One digit each for accept, claim and cancel, in that order: "010" is a row that can only be
    // claimed. A button counts as shown when it is attached to the cell, since getButton also
    // returns the detached ones.
    std::string shown;
    for (int tag : {TaskItemCell::kAcceptButton, TaskItemCell::kFinishButton, TaskItemCell::kCancelButton})
      shown += cell->getButton(tag)->getParent() == cell ? "1" : "0";
    return shown;
  }
  static std::string label(engine::Node* parent, int tag) {
    auto* text = dynamic_cast<engine::LabelProtocol*>(parent->getChildByTag(tag));
    return text ? text->getString() : "?";
  }
};

TEST_F(TaskTest, EachTabListsItsTasksWithTheButtonTheirStateOffers) {
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getRows().size(), 3u);
  EXPECT_EQ(buttons(row(layer, 101)), "100");
  EXPECT_EQ(buttons(row(layer, 102)), "010");
  EXPECT_EQ(buttons(row(layer, 104)), "001");
  EXPECT_FALSE(row(layer, 101)->getChildByTag(TaskItemCell::kProgress)->isVisible());
  // The 4 is the progress seeded in SetUp; the goal of 10 comes from the task table.
  EXPECT_EQ(label(row(layer, 104), TaskItemCell::kProgress), "4/10");
  EXPECT_EQ(label(row(layer, 101), TaskItemCell::kTitle), text("TaskDesc101"));
  EXPECT_FALSE(layer->getTableView()->isTouchable());  // the daily tab does not scroll

  layer->buttonGuideTaskCallback(nullptr);
  EXPECT_EQ(layer->getTab(), kTaskTabGuide);
  ASSERT_EQ(layer->getRows().size(), 2u);
  EXPECT_TRUE(layer->getTableView()->isTouchable());
  EXPECT_EQ(buttons(row(layer, 2)), "000");  // an accepted guide task cannot be cancelled
  EXPECT_EQ(label(row(layer, 2), TaskItemCell::kProgress), "0/1");
}

TEST_F(TaskTest, RowsShowAtMostTwoRewardsAndHideTheMissingOnes) {
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  auto shown = [](TaskItemCell* cell) {
    std::string pairs;
    for (int tag : {TaskItemCell::kFirstIcon, TaskItemCell::kFirstCount, TaskItemCell::kSecondIcon,
                    TaskItemCell::kSecondCount})
      pairs += cell->getChildByTag(tag)->isVisible() ? "1" : "0";
    return pairs;
  };
  EXPECT_EQ(shown(row(layer, 101)), "1111");  // experience and gold
  EXPECT_EQ(label(row(layer, 101), TaskItemCell::kFirstCount), "60");
  TaskItemCell* cell = row(layer, 101);
  cell->setRewards(nullptr);
  EXPECT_EQ(shown(cell), "0000");
  engine::Ref<engine::Array> three = tasks()->getTaskRewards(101);
  // Task 101 has two rewards of its own, so one borrowed from task 110 makes the third, for which
  // the row has no place.
  three->addObject(tasks()->getTaskRewards(110)->objectAtIndex(0));
  ASSERT_EQ(three->count(), 3u);
  cell->setRewards(three);
  EXPECT_EQ(shown(cell), "1111");
}

TEST_F(TaskTest, AcceptAndCancelKeepTheScreensCopySoARebuiltRowAgrees) {
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  sentIds();
  row(layer, 101)->buttonAcceptCallback(nullptr);
  EXPECT_EQ(sentIds(), std::vector<int>{kAccept});
  // The count goes up on the press itself; no answer has been posted yet.
  EXPECT_EQ(tasks()->getNormalTaskCompleteTimes(), 1);
  EXPECT_EQ(label(layer->getChildByTag(TaskLayer::kPanel)->getChildByTag(TaskLayer::kTabBar),
                  TaskLayer::kGuideLabel),
            LocalizeSystem::sharedLocalizeSystem()->getString("UITaskLayerDayTaskLabel", 1, 5));
  // The row is built again from the screen's copy, as a scroll or a reload would.
  layer->getTableView()->clear();
  // clear() comes first so that no existing cell is reused: the button then shows what the layer's
  // copy says, not what the press did to the old cell.
  layer->getTableView()->reloadData();
  EXPECT_EQ(buttons(row(layer, 101)), "001");
  row(layer, 101)->buttonCancelCallback(nullptr);
  EXPECT_EQ(sentIds(), std::vector<int>{kCancel});
  layer->getTableView()->clear();
  layer->getTableView()->reloadData();
  EXPECT_EQ(buttons(row(layer, 101)), "100");
}

TEST_F(TaskTest, TheDailyLimitStopsEveryAcceptWithItsWarning) {
  // 5 is the daily limit, the same number the tab label shows as its second value. The accept
  // below is made on the guide tab, so the limit holds there too.
  tasks()->setNormalTaskCompleteTimes(5);
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  sentIds();
  layer->buttonGuideTaskCallback(nullptr);
  row(layer, 1)->buttonAcceptCallback(nullptr);
  EXPECT_EQ(dialogText(), text("-8008"));
  EXPECT_TRUE(sentIds().empty());
  EXPECT_EQ(buttons(row(layer, 1)), "100");
}

TEST_F(TaskTest, ClaimingRemovesTheRowWhileItsButtonIsStillRunning) {
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  sentIds();
  TaskItemCell* cell = row(layer, 102);
  // The event goes through the button instead of calling the callback, so the row is removed while
  // the button is still dispatching. Cell and button must outlive that dispatch; afterwards the
  // test no longer touches the cell.
  cell->getButton(TaskItemCell::kFinishButton)
      ->sendActionsForControlEvents(engine::Control::kEventTouchUpInside);
  EXPECT_EQ(sentIds(), std::vector<int>{kGetReward});
  EXPECT_EQ(layer->getRows().size(), 2u);
  EXPECT_EQ(row(layer, 102), nullptr);
}

TEST_F(TaskTest, TheTaskTutorialsPointAtTheLastRowThatQualifiesAndEndWithItsButton) {
  // Both slots are reset before the screen opens, because opening it is what starts the tutorials.
  clientData()->changeClientData(kClientDataTaskAcceptGuide, 0);
  clientData()->changeClientData(kClientDataTaskRewardGuide, 0);
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  Guider* accept = Guider::getGuiderById(kGuiderTaskAccept);
  EXPECT_EQ(accept->getCurrentStep(), TaskLayer::kTutorialTargetKey);
  // The operater holds the target button under the same key as the step. On the daily tab 101 is
  // the only offered row and 102 the only done one, so they are the last that qualify.
  EXPECT_EQ(accept->getOperater()->getValue(TaskLayer::kTutorialTargetKey),
            row(layer, 101)->getButton(TaskItemCell::kAcceptButton));
  EXPECT_EQ(Guider::getGuiderById(kGuiderTaskReward)->getOperater()->getValue(TaskLayer::kTutorialTargetKey),
            row(layer, 102)->getButton(TaskItemCell::kFinishButton));
  row(layer, 101)->buttonAcceptCallback(nullptr);
  // Pressing the highlighted button stores 999, the value SetUp uses for a finished tutorial.
  EXPECT_EQ(clientData()->getDataValue(kClientDataTaskAcceptGuide), 999);
  row(layer, 102)->buttonFinishCallback(nullptr);
  EXPECT_EQ(clientData()->getDataValue(kClientDataTaskRewardGuide), 999);
}

TEST_F(TaskTest, TheCountdownAsksForAFreeRefreshWhenItRunsOut) {
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  sentIds();
  EXPECT_EQ(layer->getSecondsLeft(), 90);
  layer->updateRefreshTime(1.0f);
  EXPECT_EQ(label(layer->getChildByTag(TaskLayer::kPanel), TaskLayer::kCountdown), "00:01:29");
  tasks()->setTaskRefreshLeftTime(0);
  layer->updateRefreshLeftTime();
  EXPECT_EQ(layer->getSecondsLeft(), 240 * 60);  // none left: a full interval
  while (layer->getSecondsLeft() > 0) layer->updateRefreshTime(static_cast<float>(layer->getSecondsLeft()));
  // Reaching 0 sends nothing yet; the request goes out on the next tick.
  EXPECT_TRUE(sentIds().empty());
  layer->updateRefreshTime(1.0f);
  EXPECT_EQ(sentIds(), std::vector<int>{kRefresh});
  // The count starts over together with the request, without waiting for the answer: 240 minutes,
  // shown as four hours.
  EXPECT_EQ(layer->getSecondsLeft(), 240 * 60);
  EXPECT_EQ(label(layer->getChildByTag(TaskLayer::kPanel), TaskLayer::kCountdown), "04:00:00");
}

TEST_F(TaskTest, ABoughtRefreshIsSentAndChargedOnceAndTooLittleCrystalAsks) {
  user()->crystal = 12;
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  sentIds();
  layer->buttonRefreshCallback(nullptr);
  layer->buttonRefreshCallback(nullptr);  // again before the answer
  EXPECT_EQ(sentIds(), std::vector<int>{kRefresh});
  // A refresh costs 5 and is paid on the press, before the answer: 12 less 5 is 7, where a second
  // charge would leave 2.
  EXPECT_EQ(user()->crystal, 7);
  // The answer ends the refreshing state; until then further presses are ignored.
  post(kMsgTaskListRefreshed, nullptr);
  EXPECT_FALSE(layer->isRefreshing());

  user()->crystal = 4;
  // With 4 crystals the price of 5 is out of reach. Declining first shows that the question can
  // come up again and that only the second answer, yes, leads to the shop.
  for (bool sure : {false, true}) {
    layer->buttonRefreshCallback(nullptr);
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(dialogText(), text("UINotEnoughCrystal"));
    answer(sure);
  }
  EXPECT_EQ(asked, std::vector<std::string>{"ShopScene:2"});
  EXPECT_EQ(user()->crystal, 4);
}

TEST_F(TaskTest, LeavingWithTheCrystalQuestionOpenLeavesNothingRegistered) {
  user()->crystal = 0;
  // The reference keeps the layer alive after its scene is replaced, so it can still be passed to
  // the message bus below.
  engine::Ref<TaskLayer> layer = open();
  ASSERT_NE(layer, nullptr);
  layer->buttonRefreshCallback(nullptr);
  ASSERT_NE(topDialog(), nullptr);
  layer->buttonReturnCallback(nullptr);
  step();
  EXPECT_EQ(asked, std::vector<std::string>{"MainScene:0"});
  auto* bus = CCMessageManager::defaultManager();
  // Asks with the layer, message and handler of the crystal question, which was still open when
  // the screen was left.
  EXPECT_FALSE(
      bus->isRegisterReceiver(layer, kMsgDialogResult, nullptr, &TaskLayer::onPayDialogResult, layer));
  EXPECT_FALSE(
      bus->isRegisterReceiver(layer, kMsgTaskListRefreshed, nullptr, &TaskLayer::onTaskRefresh, layer));
}

TEST_F(TaskTest, TheTaskScreenIsDrawn) {
  offscreen();
  tasks()->setNormalTaskCompleteTimes(2);
  TaskLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  runFor(0.5f);
  shot("tasks-daily.png");
  layer->buttonGuideTaskCallback(nullptr);
  runFor(0.2f);
  shot("tasks-guide.png");
}

}  // namespace
}  // namespace kz
