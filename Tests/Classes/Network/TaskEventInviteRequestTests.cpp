// Tasks, events and invitation codes: what each request sends, the task answers and pushes with the refresh
// clock, the event with its packed reward steps, a reward claimed when the event is gone, and the codes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/EventModle.h"
#include "Classes/Modles/InviteModle.h"
#include "Classes/Modles/TaskModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/EventRequest.h"
#include "Classes/Network/InviteRequest.h"
#include "Classes/Network/TaskRequest.h"
#include "Classes/Scenes/DayLoginScene.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Engine/Core/Clock.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgActivityDataReqEx.h"
#include "Libs/Protocol/Message/CSMsgActivityRewardReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskAcceptReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskCancelReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRefreshReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRewardReqEx.h"
#include "Libs/Protocol/Message/CSMsgZhaoDaiHaoReqEx.h"
#include "Libs/Protocol/Message/SCMsgActivityDataRspEx.h"
#include "Libs/Protocol/Message/SCMsgActivityRewardRspEx.h"
#include "Libs/Protocol/Message/SCMsgSelfZhaoDaiHaoEx.h"
#include "Libs/Protocol/Message/SCMsgTaskAcceptRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskCancelRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRefreshRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRewardRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskUpdateNotEx.h"
#include "Libs/Protocol/Message/SCMsgZhaoDaiHaoRspEx.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;
using test::intOf;
using test::row;

// Runs the task, event and invitation requests against made-up server messages and checks the
// bytes sent, the models and the bus. An answer normally passes from deliver through the bound
// request into a model or the user's gold, and then out as a bus message whose sender or payload
// is checked. Refusals come out as an error or a warning. The task tests depend on order: task
// information resets the refresh flag, and the next refresh reads that flag and the time left to
// decide whether the clock restarts. This helper adds a gold reward, type 2, to a message.
void addGold(google::protobuf::RepeatedPtrField<proto::RewardInfo>* rewards, int amount) {
  proto::RewardInfo* reward = rewards->Add();
  reward->set_type(2);
  reward->set_rewardval(0);
  reward->set_rewardcount(amount);
}

// The object must be an Integer: the cast gives null for anything else, and the result is used
// without a check.
int intValue(engine::Object* object) { return dynamic_cast<engine::Integer*>(object)->getValue(); }

class TasksEventsInvites : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    // RefreshInterval is in minutes: the refresh test expects 60 x 60 = 3600 seconds left after a
    // restart.
    files.writeTable(DataTable::kTaskCommon,
                     row({{"MaxCompleteDailyTaskCount", "3"}, {"RefreshInterval", "60"}}));
    // Only tasks 1 and 2 have rows. The tests also use ids such as 5, 6 and 9, which the task list
    // takes without one.
    files.writeTable(DataTable::kTask,
                     test::dict({{"1", row({{"TaskType", "1"}})}, {"2", row({{"TaskType", "1"}})}}));
    makeModles();
    tasks = bind(TaskRequest::getInstance());
    events = bind(EventRequest::sharedEventRequest());
    invites = bind(InviteRequest::getInstance());
    listen({kMsgTaskAccepted, kMsgTaskCancelled, kMsgTaskReward, kMsgTaskListRefreshed, kMsgTaskInfo,
            kMsgTaskUpdated, kMsgEventDataReady, kMsgEventRewardResult, kMsgInviteCodeRewards,
            kMsgResponseError, kMsgResponseWarning});
  }
  TaskModle& taskModle() { return modle<TaskModle>(); }
  UserModle& user() { return modle<UserModle>(); }
  // Pushes task 1 as open and task 2 as complete, both with progress 4. Despite the field's name,
  // the value put in lastrefreshtasktime is the number of seconds left until the next refresh,
  // which is how the model gives it back.
  void taskInfo(int leftSeconds) {
    proto::SCMsgTaskInfoNot info;
    for (const auto& [id, complete] : std::initializer_list<std::pair<int, int>>{{1, 0}, {2, 1}}) {
      proto::TaskInfo* task = info.add_tasks();
      task->set_taskid(id);
      task->set_reachconncount(4);
      task->set_iscomplete(complete);
    }
    info.set_lastrefreshtasktime(leftSeconds);
    info.set_completetaskcount(2);
    deliver<proto::SCMsgTaskInfoNotEx>(info);
  }
  // Delivers a refresh answer with the offered task ids. An empty list is allowed and still counts
  // as a refresh, and a negative result makes it a refusal.
  void refreshed(std::initializer_list<int> ids, int result = 0) {
    proto::SCMsgTaskRefreshRsp answer;
    answer.set_result(result);
    for (const int id : ids) answer.add_taskid(id);
    deliver<proto::SCMsgTaskRefreshRspEx>(answer);
  }

  TaskRequest* tasks = nullptr;
  EventRequest* events = nullptr;
  InviteRequest* invites = nullptr;
};

TEST_F(TasksEventsInvites, SendsTheirRequests) {
  // Returns a generic lambda, so one helper fills the accept, cancel and reward bodies, which are
  // different types that share a taskid field.
  const auto taskId = [](int id) { return [id](auto& b) { b.set_taskid(id); }; };
  // Puts task 1 in the model for the row where the model itself accepts it. That row must send the
  // same message as a direct call on the request.
  taskModle().addEmptytTask(1);
  expectSends({
      {"accept", [&] { tasks->sendAcceptTask(4); }, 1098, bytes<proto::CSMsgTaskAcceptReq>(taskId(4))},
      {"the model accepts", [&] { taskModle().acceptTask(1); }, 1098,
       bytes<proto::CSMsgTaskAcceptReq>(taskId(1))},
      {"cancel", [&] { tasks->sendCancelTask(4); }, 1099, bytes<proto::CSMsgTaskCancelReq>(taskId(4))},
      {"claim", [&] { tasks->sendGetReward(4); }, 1100, bytes<proto::CSMsgTaskRewardReq>(taskId(4))},
      {"refresh paid", [&] { tasks->sendRefreshTask(1); }, 1101,
       bytes<proto::CSMsgTaskRefreshReq>([](auto& b) { b.set_refreshtype(1); })},
      {"the event", [&] { events->sendGetEventData(); }, 1151,
       bytes<proto::CSMsgActivityDataReq>([](auto& b) { b.set_activityid(0); })},
      {"an event reward", [&] { events->sendGetEventReward(3, 2); }, 1153,
       bytes<proto::CSMsgActivityRewardReq>([](auto& b) {
         // The first argument is the event and the second the reward step; different numbers are
         // used so that a swap would show.
         b.set_activityid(3);
         b.set_rewardid(2);
       })},
      {"an invitation code", [&] { invites->sendInviteCode("ZX-81"); }, 3000,
       bytes<proto::CSMsgZhaoDaiHaoReq>([](auto& b) {
         // The caller passes only the code; the type always goes out as 1.
         b.set_type(1);
         b.set_number("ZX-81");
       })},
  });
}

TEST_F(TasksEventsInvites, TaskAnswersAreAnnouncedOnlyWhenAccepted) {
  // The first round succeeds and the second is refused, so one announcement of each kind is
  // expected in all.
  for (const int result : {0, -5001}) {
    proto::SCMsgTaskAcceptRsp accepted;
    accepted.set_taskid(4);
    accepted.set_result(result);
    deliver<proto::SCMsgTaskAcceptRspEx>(accepted);
    proto::SCMsgTaskCancelRsp cancelled;
    cancelled.set_taskid(5);
    cancelled.set_result(result);
    deliver<proto::SCMsgTaskCancelRspEx>(cancelled);
  }
  EXPECT_EQ(bus->count(kMsgTaskAccepted), 1);
  // The payload is the bare task id in an Integer, not a dictionary.
  EXPECT_EQ(intValue(last(kMsgTaskAccepted)->getData()), 4);
  EXPECT_EQ(bus->count(kMsgTaskCancelled), 1);
  EXPECT_EQ(intValue(last(kMsgTaskCancelled)->getData()), 5);
  EXPECT_EQ(last(kMsgTaskCancelled)->getSender(), tasks);
  // The refused accept and the refused cancel give one warning each. A refused claim, below, is
  // posted as an error instead.
  EXPECT_EQ(bus->count(kMsgResponseWarning), 2);

  proto::SCMsgTaskRewardRsp reward;
  reward.set_taskid(4);
  reward.set_result(-5002);
  // The refusal carries the reward as well, so gold staying at 0 shows that the result is checked
  // before anything is credited.
  addGold(reward.mutable_rewards(), 80);
  deliver<proto::SCMsgTaskRewardRspEx>(reward);
  EXPECT_EQ(bus->count(kMsgResponseError), 1);
  EXPECT_EQ(user().gold, 0);
  reward.set_result(0);
  deliver<proto::SCMsgTaskRewardRspEx>(reward);
  EXPECT_EQ(user().gold, 80);
  // The claim both credits the gold and hands the rewards on for display, so a listener must not
  // add them a second time.
  const DictionaryUtil claimed(lastPayload(kMsgTaskReward));
  ASSERT_NE(claimed.getArray("Rewards"), nullptr);
  EXPECT_EQ(intOf(claimed.getArray("Rewards")->objectAtIndex(0), "Number"), 80);
}

TEST_F(TasksEventsInvites, TaskInformationReplacesTheListAndPicksTheNextScene) {
  // Task 9 and the refreshed flag are old state: the push must drop the one and clear the other.
  taskModle().addEmptytTask(9);
  taskModle().setRefreshed(true);
  // Makes the daily login due and empties the target scene, so a scene found afterwards can only
  // have been set by the push.
  user().dayLoginIndex = 3;
  SceneDirector::sharedSceneDirector()->setTargetScene(nullptr);
  taskInfo(30);
  std::vector<std::tuple<int, int, bool, int>> listed;
  // Flattens each task into a tuple so that one comparison checks the number of tasks, their order
  // and their values. The complete flag gives both done and the state: 0 is accepted and 1 is
  // done.
  for (const TaskProperty& task : taskModle().getTasks()) {
    listed.emplace_back(task.taskId, task.progress, task.done, task.state);
  }
  EXPECT_EQ(listed, (std::vector<std::tuple<int, int, bool, int>>{{1, 4, false, kTaskStateAccepted},
                                                                  {2, 4, true, kTaskStateDone}}));
  EXPECT_EQ(taskModle().getRefreshLeftTime(), 30);
  EXPECT_FALSE(taskModle().isRefreshed());
  EXPECT_EQ(taskModle().getNormalTaskCompleteTimes(), 2);
  EXPECT_EQ(bus->count(kMsgTaskInfo), 1);
  // The daily login is due: its scene comes next.
  EXPECT_NE(dynamic_cast<DayLoginScene*>(SceneDirector::sharedSceneDirector()->getTargetScene()), nullptr);

  // Unlike the information push, an update changes a task in place: task 1 goes from progress 4 to
  // 9 and from accepted to done.
  proto::SCMsgTaskUpdateNot update;
  proto::TaskInfo* task = update.add_tasks();
  task->set_taskid(1);
  task->set_reachconncount(9);
  task->set_iscomplete(1);
  deliver<proto::SCMsgTaskUpdateNotEx>(update);
  EXPECT_EQ(taskModle().getTaskInList(1)->progress, 9);
  EXPECT_EQ(taskModle().getTaskInList(1)->state, kTaskStateDone);
  EXPECT_EQ(bus->count(kMsgTaskUpdated), 1);
}

TEST_F(TasksEventsInvites, TheFirstRefreshAfterTheInformationKeepsTheServersClock) {
  taskInfo(30);
  // Read after the information has arrived, since the first refresh must leave exactly this value
  // alone.
  const int base = taskModle().getRefreshBaseTime();
  // The information cleared the refreshed flag and 30 seconds are left, so this refresh keeps the
  // clock and only sets the flag. Id 1 is already in the list and is not added again: {1, 2} with
  // {5, 6, 1} gives {1, 2, 5, 6}.
  refreshed({5, 6, 1});
  EXPECT_EQ(taskModle().getRefreshBaseTime(), base);
  EXPECT_TRUE(taskModle().isRefreshed());
  std::vector<int> ids;
  for (const TaskProperty& listed : taskModle().getTasks()) ids.push_back(listed.taskId);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 6}));  // accepted and done stay, the listed are added once
  EXPECT_EQ(bus->count(kMsgTaskListRefreshed), 1);

  // Moves the clock on so that a base time taken now differs from the one kept above. The flag is
  // already set, so this refresh starts a full interval.
  engine::Clock::advance(5'000'000);
  refreshed({7});
  EXPECT_EQ(taskModle().getRefreshBaseTime(), static_cast<int>(engine::Clock::wallSeconds()));
  EXPECT_EQ(taskModle().getRefreshLeftTime(), 3600);

  // Right after the information but with its time come, the clock restarts too.
  taskInfo(0);
  refreshed({});
  EXPECT_EQ(taskModle().getRefreshLeftTime(), 3600);

  // A refusal posts an error and no list message, so the count stays at the three refreshes that
  // succeeded.
  refreshed({8}, -5003);
  EXPECT_EQ(bus->count(kMsgResponseError), 1);
  EXPECT_EQ(bus->count(kMsgTaskListRefreshed), 3);
}

TEST_F(TasksEventsInvites, RewardStepsUnpackAsTheServerPacksThem) {
  struct Case {
    // The two packed words of a step. The first holds the id in its top byte, the type in the next
    // byte and the condition in its low 16 bits.
    int32_t data1, data2;
    std::vector<std::pair<const char*, int>> expected;
    // Whether the step must have a "Value" key at all, which is checked by looking for the key and
    // not by its number.
    bool hasValue;
  };
  // In the first row 0x01020005 splits into id 1, type 2 and condition 5. Type 2 is money, whose
  // kind is the top byte of the second word and is added to 200: 0x01000064 gives type 201 and
  // number 100. In the second row type 3 splits its second word in halves, so 0x00070002 is value
  // 7 and number 2. Type 6 takes 50 as its number and has no value. In the last row the kind byte
  // 0xFF becomes -1 and then 0xFFFF, while the id byte 0xFF stays 255.
  const Case cases[] = {
      {0x01020005, 0x01000064, {{"Type", 201}, {"Number", 100}, {"Id", 1}, {"Condition", 5}}, false},
      {0x02030000, 0x00070002, {{"Type", 3}, {"Value", 7}, {"Number", 2}, {"Id", 2}, {"Condition", 0}}, true},
      {0x00060003, 50, {{"Type", 6}, {"Number", 50}, {"Id", 0}, {"Condition", 3}}, false},
      {0x00020001, 0x00000009, {{"Type", 200}, {"Number", 9}}, false},
      // A money kind with its top bit set: read signed, then as 16 bits.
      {static_cast<int32_t>(0xFF020001u),
       static_cast<int32_t>(0xFF000009u),
       {{"Type", 200 + 0xFFFF}, {"Number", 9}, {"Id", 255}},
       false},
  };
  for (const auto& c : cases) {
    engine::Dictionary* step = parseRewardInfo(c.data1, c.data2);
    for (const auto& [key, value] : c.expected)
      EXPECT_EQ(intOf(step, key), value) << std::hex << c.data1 << " " << key;
    EXPECT_EQ(step->objectForKey("Value") != nullptr, c.hasValue) << std::hex << c.data1;
  }
}

TEST_F(TasksEventsInvites, TheEventReplyHoldsTheEventOrNone) {
  auto& model = modle<EventModle>();
  proto::SCMsgActivityDataRsp data;
  data.set_id(3);
  // The percent signs must arrive as they are: these texts are data and must not pass through a
  // formatting call.
  data.set_name("EventName%s");
  data.set_desc("EventDesc%n");
  data.set_starttime(1000);
  data.set_endtime(2000);
  // This is 2 to the power of 32, which a 32-bit integer cannot hold, so progress has to stay 64
  // bits wide all the way into the model.
  data.set_data(0x1'0000'0000ll);
  data.add_param(1);
  data.add_param(4);
  data.set_rewardtype(2);
  auto* step = data.add_rewarddesc();
  // The same two words as the first case of the unpacking test, so the stored step must show type
  // 201.
  step->set_data1(0x01020005);
  step->set_data2(0x01000064);
  deliver<proto::SCMsgActivityDataRspEx>(data);
  EventProperty* event = model.getEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->eventId, 3);
  EXPECT_EQ(event->name, "EventName%s");
  EXPECT_EQ(event->desc, "EventDesc%n");
  EXPECT_EQ(event->startTime, 1000);
  EXPECT_EQ(event->endTime, 2000);
  EXPECT_EQ(event->progress, 0x1'0000'0000ll);
  EXPECT_EQ(event->claimed, (std::vector<int>{1, 4}));
  EXPECT_EQ(event->rewardType, 2);
  ASSERT_EQ(event->rewards->count(), 1u);
  EXPECT_EQ(intOf(event->rewards->objectAtIndex(0), "Type"), 201);
  EXPECT_EQ(last(kMsgEventDataReady)->getSender(), events);

  // An event id of 0 means that there is no event: the held one is dropped, even though the other
  // fields are still filled in. The message is posted all the same, so a waiting screen learns of
  // it.
  data.set_id(0);
  deliver<proto::SCMsgActivityDataRspEx>(data);
  EXPECT_EQ(model.getEvent(), nullptr);
  EXPECT_EQ(bus->count(kMsgEventDataReady), 2);
}

TEST_F(TasksEventsInvites, AnEventRewardIsCreditedEvenWhenTheEventIsGone) {
  proto::SCMsgActivityRewardRsp answer;
  // A refused claim neither credits the 40 gold nor posts a result.
  answer.set_result(-6001);
  answer.set_activityid(3);
  answer.set_rewardid(2);
  addGold(answer.mutable_rewards(), 40);
  deliver<proto::SCMsgActivityRewardRspEx>(answer);
  EXPECT_EQ(user().gold, 0);
  EXPECT_EQ(bus->count(kMsgEventRewardResult), 0);

  answer.set_result(0);
  deliver<proto::SCMsgActivityRewardRspEx>(answer);  // no event held
  EXPECT_EQ(user().gold, 40);
  // The payload is the reward id alone.
  EXPECT_EQ(intValue(last(kMsgEventRewardResult)->getData()), 2);

  // With an event held, the same answer also marks reward 2 as claimed. The gold is credited per
  // answer, 40 + 40 = 80, and the claimed mark does not take part in that.
  engine::Ref<EventProperty> event = EventProperty::create();
  modle<EventModle>().setEvent(event);
  deliver<proto::SCMsgActivityRewardRspEx>(answer);
  EXPECT_EQ(user().gold, 80);
  EXPECT_TRUE(event->isGetedRewared(2));
  EXPECT_EQ(bus->count(kMsgEventRewardResult), 2);
}

TEST_F(TasksEventsInvites, InvitationCodesAnswerWithTheirRewardsOrNone) {
  proto::SCMsgZhaoDaiHaoRsp answer;
  answer.set_result(0);
  addGold(answer.mutable_rewards(), 500);
  deliver<proto::SCMsgZhaoDaiHaoRspEx>(answer);
  // The cast gives null if the payload is missing or is no array, and the assertion stops the test
  // before it is used.
  auto* rewards = dynamic_cast<engine::Array*>(last(kMsgInviteCodeRewards)->getData());
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(intOf(rewards->objectAtIndex(0), "Number"), 500);
  EXPECT_EQ(user().gold, 0);  // the popup applies them

  // The answer still holds the 500 gold, yet the refusal must post a null payload. The message is
  // sent in both cases, so listeners have to handle null, and the code itself goes out separately
  // as a warning.
  answer.set_result(-7001);
  deliver<proto::SCMsgZhaoDaiHaoRspEx>(answer);
  EXPECT_EQ(bus->count(kMsgInviteCodeRewards), 2);
  EXPECT_EQ(last(kMsgInviteCodeRewards)->getData(), nullptr);
  EXPECT_EQ(intOf(lastPayload(kMsgResponseWarning), "ErrorId"), -7001);

  // The player's own code comes as a separate push and is stored in the invite model.
  proto::SCMsgSelfZhaoDaiHao own;
  own.set_number("QQ-77");
  deliver<proto::SCMsgSelfZhaoDaiHaoEx>(own);
  EXPECT_EQ(modle<InviteModle>().getInviteCode(), "QQ-77");
}

}  // namespace
}  // namespace kz
