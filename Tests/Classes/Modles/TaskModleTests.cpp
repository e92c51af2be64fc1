// Tasks: the list operations and their requests, the daily limit, the reward records and the refresh clock.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/TaskModle.h"
#include "Classes/Network/TaskRequest.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Clock.h"
#include "Libs/Protocol/Message/CSMsgTaskAcceptReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskCancelReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRewardReqEx.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Classes/Network/RecordingClient.h"

namespace kz {
namespace {

using test::row;
namespace proto = Oro::DiraduvER::Protocol;

// Keeps each task request it is given to send as "accept 1", "cancel 1" or "claim 1".
class TaskRequests : public test::RecordingClient {
 public:
  // The three notes can all run because each compares the message id first. A message of another
  // kind leaves no entry, so a size check on sent counts task requests alone. The message is
  // destroyed when this returns, hence text is kept rather than a pointer.
  void sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) override {
    note<proto::CSMsgTaskAcceptReqEx>("accept", *message);
    note<proto::CSMsgTaskCancelReqEx>("cancel", *message);
    note<proto::CSMsgTaskRewardReqEx>("claim", *message);
  }
  std::vector<std::string> sent;

 private:
  // The id check has to come before the cast: static_cast does not verify the body's type, so
  // reading taskid from another message's body would be undefined.
  template <typename Wrapper>
  void note(const char* what, Oro::Game::Protocol::IProtoMessage& message) {
    if (message.getId() != Wrapper::kId) return;
    const auto& body = *static_cast<typename Wrapper::Message*>(message.getMessage());
    sent.push_back(std::string(what) + " " + std::to_string(body.taskid()));
  }
};

// Fixture with a recording client and small task tables. The tables are written before makeModles
// so that the models find their rows when they are made.
class Tasks : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    TaskRequest::getInstance()->setClient(&requests);
    files.writeTable(DataTable::kTaskCommon,
                     row({{"MaxCompleteDailyTaskCount", "3"}, {"RefreshInterval", "60"}}));
    // Rows 1 and 2 are daily tasks (TaskType 1) and row 3 is a guide task (TaskType 2). The tests
    // also use ids 4, 7 and 9, which have no row here.
    files.writeTable(DataTable::kTask, test::dict({{"1", row({{"TaskType", "1"}})},
                                                   {"2", row({{"TaskType", "1"}})},
                                                   {"3", row({{"TaskType", "2"}})}}));
    makeModles();
  }
  TaskModle& tasks() { return modle<TaskModle>(); }
  std::vector<std::pair<int, int>> listed() {  // (id, state)
    std::vector<std::pair<int, int>> held;
    for (const TaskProperty& task : tasks().getTasks()) held.emplace_back(task.taskId, task.state);
    return held;
  }
  TaskRequests requests;
  // Bound to a member of requests, so it must stay declared after it: members are initialised in
  // declaration order.
  std::vector<std::string>& sent = requests.sent;
};

TEST_F(Tasks, OperationsChangeTheListAtOnceAndSendTheirRequests) {
  // The second 1 is a duplicate and adds no entry. Id 4 has no table row and is listed all the
  // same, in state 0.
  for (int id : {1, 3, 4, 1}) tasks().addEmptytTask(id);
  EXPECT_EQ(listed(), (std::vector<std::pair<int, int>>{{1, 0}, {3, 0}, {4, 0}}));

  // Progress 5 arrives before the task is accepted; accepting must set it back to 0.
  tasks().updateTask(1, 5, false);
  tasks().acceptTask(1);  // progress starts again
  EXPECT_EQ(tasks().getTaskInList(1)->progress, 0);
  tasks().acceptTask(3);
  // The last argument decides the state and the second sets the progress: with false task 3 stays
  // accepted at progress 2, with true it becomes done at progress 4.
  tasks().updateTask(3, 2, false);
  EXPECT_EQ(tasks().getTaskInList(3)->state, kTaskStateAccepted);
  tasks().updateTask(3, 4, true);
  EXPECT_EQ(tasks().getTaskInList(3)->state, kTaskStateDone);
  EXPECT_EQ(tasks().getTaskInList(3)->progress, 4);

  tasks().cancleTask(1);
  tasks().clearNotAcceptTask();  // the accepted and the done stay, in order
  EXPECT_EQ(listed(), (std::vector<std::pair<int, int>>{{3, 2}}));
  // Finishing takes the task out of the list as well as sending the claim, so the list is empty
  // afterwards.
  tasks().finishTask(3);
  EXPECT_TRUE(tasks().getTasks().empty());
  // Adding, updating and clearing leave no entry here: accept, cancel and finish are the
  // operations that send.
  EXPECT_EQ(sent, (std::vector<std::string>{"accept 1", "accept 3", "cancel 1", "claim 3"}));

  // Id 3 was listed until it was finished and 9 never was. For both, the four operations must send
  // nothing and add nothing, so sent keeps its four entries.
  for (int unknown : {3, 9}) {  // neither is listed now
    tasks().acceptTask(unknown);
    tasks().cancleTask(unknown);
    tasks().finishTask(unknown);
    tasks().updateTask(unknown, 1, true);
  }
  EXPECT_EQ(sent.size(), 4u);
  EXPECT_FALSE(tasks().isTaskInList(9));
}

TEST_F(Tasks, DailyTasksTakenTodayStopAtTheLimitAndCancellingGivesNoneBack) {
  // Starts one below the limit of 3 from the table, so a single accepted daily task reaches it.
  tasks().setNormalTaskCompleteTimes(2);
  for (int id : {1, 2, 3}) tasks().addEmptytTask(id);
  tasks().acceptTask(3);  // a guide task does not count
  EXPECT_EQ(tasks().getNormalTaskCompleteTimes(), 2);
  tasks().acceptTask(1);
  EXPECT_TRUE(tasks().isNormalTaskCompleteTimesMax());
  tasks().cancleTask(1);
  // The count is held at 3 and does not go on to 4, yet the request still goes out. The four
  // requests are accept 3, accept 1, cancel 1 and accept 2.
  tasks().acceptTask(2);
  EXPECT_EQ(tasks().getNormalTaskCompleteTimes(), 3);
  EXPECT_EQ(sent.size(), 4u);  // the screen, not the model, holds the player back at the limit
}

TEST_F(Tasks, DailyAndGuideTasksAreToldApartByTheirRows) {
  // Id 7 has no row, so it belongs to neither group. The daily tasks come back as 1, 2, the order
  // in which they were added.
  for (int id : {3, 1, 7, 2}) tasks().addEmptytTask(id);
  tasks().updateTask(2, 1, true);
  tasks().updateTask(3, 1, true);
  std::vector<int> daily, guide;
  for (const TaskProperty& task : tasks().getNormalTasks()) daily.push_back(task.taskId);
  for (const TaskProperty& task : tasks().getGuideTasks()) guide.push_back(task.taskId);
  EXPECT_EQ(daily, (std::vector<int>{1, 2}));
  EXPECT_EQ(guide, (std::vector<int>{3}));
  // Tasks 2 and 3 are both done, but 3 is a guide task, so the daily count is 1.
  EXPECT_EQ(tasks().getNormalTasksCompleteCount(), 1);
}

TEST_F(Tasks, TheRefreshClockCountsDownInWholeSeconds) {
  // The table's RefreshInterval of 60 is read as minutes: 60 * 60 = 3600 seconds.
  EXPECT_EQ(tasks().getRefreshTimeFromConfig(), 3600);
  tasks().setTaskRefreshLeftTime(90);
  EXPECT_EQ(tasks().getRefreshLeftTime(), 90);
  // The clock advances in microseconds, so this is 89 seconds and leaves 90 - 89 = 1. One more
  // second makes the list due, and a further five must leave the time at 0, not at -5.
  engine::Clock::advance(89'000'000);
  EXPECT_EQ(tasks().getRefreshLeftTime(), 1);
  EXPECT_FALSE(tasks().isTaskListTimeout());
  engine::Clock::advance(1'000'000);
  EXPECT_TRUE(tasks().isTaskListTimeout());
  engine::Clock::advance(5'000'000);
  EXPECT_EQ(tasks().getRefreshLeftTime(), 0);
}

TEST_F(Tasks, AnyLeftTimeFromTheServerCountsDownWithoutWrapping) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  constexpr int kSmallest = std::numeric_limits<int>::min();
  // Far beyond the interval the clock still stands high; far below it the list is due.
  tasks().setTaskRefreshLeftTime(kLargest);
  EXPECT_GT(tasks().getRefreshLeftTime(), 3600);
  EXPECT_FALSE(tasks().isTaskListTimeout());
  tasks().setTaskRefreshLeftTime(kSmallest);
  EXPECT_EQ(tasks().getRefreshLeftTime(), 0);
  EXPECT_TRUE(tasks().isTaskListTimeout());
  // The time left is the base time plus the interval minus the wall clock. Here base plus 3600 no
  // longer fits in an int, so the sum has to be formed in 64 bits, as the expected value is.
  tasks().setRefreshBaseTime(kLargest);
  const int64_t now = int64_t(engine::Clock::wallSeconds());
  EXPECT_EQ(tasks().getRefreshLeftTime(), int64_t{kLargest} + 3600 - now);
}

class TaskRewards : public test::ModleTest {
 protected:
  // Flattens each reward record to {Type, Value, Number} for comparison. The result of
  // getTaskRewards is dereferenced without a check, so it must be an array even for a task without
  // a row.
  std::vector<std::vector<int>> rewards(int taskId) {
    std::vector<std::vector<int>> records;
    for (engine::Object* each : *modle<TaskModle>().getTaskRewards(taskId)) {
      DictionaryUtil record(dynamic_cast<engine::Dictionary*>(each));
      records.push_back({record.getInt("Type"), record.getInt("Value"), record.getInt("Number")});
    }
    return records;
  }
};

TEST_F(TaskRewards, OnlyAmountsThatAreThereAndMoneyOfAKnownKind) {
  // Unlike Tasks, this fixture makes no models in a SetUp, so the test writes its table first and
  // calls makeModles itself.
  files.writeTable(DataTable::kTask, test::dict({{"1", row({{"RewardExp", "50"},
                                                            {"RewardMoneyType1", "1"},
                                                            {"RewardMoney1", "10"},
                                                            {"RewardMoneyType2", "0"},
                                                            {"RewardMoney2", "0"}})},
                                                 {"2", row({{"RewardMoneyType1", "5"},
                                                            {"RewardMoney1", "10"},
                                                            {"RewardMoney2", "300"},
                                                            {"RewardSkillBookId", "4"},
                                                            {"RewardSkillBookCount", "2"}})}}));
  makeModles();
  // Experience gives {1, 1, 50}. A money record has type 200 plus its kind, so kind 1 with amount
  // 10 gives {201, 1, 10}. The second money has amount 0 and yields no record.
  EXPECT_EQ(rewards(1), (std::vector<std::vector<int>>{{1, 1, 50}, {201, 1, 10}}));
  // Money kind 5 is unknown and its 10 is dropped. RewardMoney2 has no kind in the row, which
  // reads as kind 0 and gives type 200. For a skill book, Value holds the book id 4 and Number the
  // count 2.
  EXPECT_EQ(rewards(2), (std::vector<std::vector<int>>{{200, 1, 300}, {3, 4, 2}}));
  EXPECT_TRUE(rewards(99).empty());  // a task id from the server without a row
}

}  // namespace
}  // namespace kz
