#include "Classes/Network/TaskRequest.h"

#include "Classes/Modles/TaskModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/RequestSupport.h"
#include "Engine/Core/Clock.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgTaskAcceptReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskCancelReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRefreshReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRewardReqEx.h"
#include "Libs/Protocol/Message/SCMsgTaskAcceptRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskCancelRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRefreshRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRewardRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskUpdateNotEx.h"

namespace kz {

namespace {

using namespace request;

// The body of a request that names one task.
template <typename Wrapper>
typename Wrapper::Message taskBody(int taskId) {
  typename Wrapper::Message body;
  body.set_taskid(taskId);
  return body;
}

}  // namespace

TaskRequest* TaskRequest::getInstance() {
  // The shared network object makes this request while it starts: made first, it does not start again from
  // inside the making of this one.
  KZNetwork::sharedKZNetwork();
  return getRequest<TaskRequest>();
}

void TaskRequest::registerMessage() {
  static const request::Registration kRegistrations[] = {
      {proto::SCMsgTaskAcceptRspEx::kId, &TaskRequest::onAcceptTaskRsp},
      {proto::SCMsgTaskCancelRspEx::kId, &TaskRequest::onCancelTaskRsp},
      {proto::SCMsgTaskRewardRspEx::kId, &TaskRequest::onGetRewardRsp},
      {proto::SCMsgTaskRefreshRspEx::kId, &TaskRequest::onRefreshTaskRsp},
      {proto::SCMsgTaskInfoNotEx::kId, &TaskRequest::onTaskInfoNot},
      {proto::SCMsgTaskUpdateNotEx::kId, &TaskRequest::onTaskUpdateNot},
  };
  request::registerAll(getClient(), this, kRegistrations);
}

void TaskRequest::sendAcceptTask(int taskId) {
  send<proto::CSMsgTaskAcceptReqEx>(taskBody<proto::CSMsgTaskAcceptReqEx>(taskId));
}

void TaskRequest::sendCancelTask(int taskId) {
  send<proto::CSMsgTaskCancelReqEx>(taskBody<proto::CSMsgTaskCancelReqEx>(taskId));
}

void TaskRequest::sendGetReward(int taskId) {
  send<proto::CSMsgTaskRewardReqEx>(taskBody<proto::CSMsgTaskRewardReqEx>(taskId));
}

void TaskRequest::sendRefreshTask(int refreshType) {
  proto::CSMsgTaskRefreshReq body;
  body.set_refreshtype(refreshType);
  send<proto::CSMsgTaskRefreshReqEx>(body);
}

void TaskRequest::onAcceptTaskRsp(IProtoMessage* message) {
  const auto& answer = bodyOf<proto::SCMsgTaskAcceptRsp>(message);
  if (KZNetwork::checkResponseResultWarning(answer.result())) {
    post(kMsgTaskAccepted, this, request::boxed(answer.taskid()));
  }
}

void TaskRequest::onCancelTaskRsp(IProtoMessage* message) {
  const auto& answer = bodyOf<proto::SCMsgTaskCancelRsp>(message);
  if (KZNetwork::checkResponseResultWarning(answer.result())) {
    post(kMsgTaskCancelled, this, request::boxed(answer.taskid()));
  }
}

void TaskRequest::onGetRewardRsp(IProtoMessage* message) {
  const auto& answer = bodyOf<proto::SCMsgTaskRewardRsp>(message);
  if (!KZNetwork::checkResponseResultError(answer.result())) return;
  engine::Array* rewards = KZNetwork::getRewards(answer.rewards());
  post(kMsgTaskReward, this, request::payload({{"Rewards", rewards}}));
  modle<UserModle>().parseRewards(rewards);
}

void TaskRequest::onRefreshTaskRsp(IProtoMessage* message) {
  const auto& answer = bodyOf<proto::SCMsgTaskRefreshRsp>(message);
  if (!KZNetwork::checkResponseResultError(answer.result())) return;
  auto& tasks = modle<TaskModle>();
  tasks.clearNotAcceptTask();
  for (const int taskId : answer.taskid()) tasks.addEmptytTask(taskId);
  // The first refresh after the task information keeps the server's clock, unless its time has come.
  if (tasks.isTaskListTimeout() || tasks.isRefreshed()) {
    tasks.setRefreshBaseTime(static_cast<int>(engine::Clock::wallSeconds()));
  }
  tasks.setRefreshed(true);
  post(kMsgTaskListRefreshed, this);
}

void TaskRequest::onTaskInfoNot(IProtoMessage* message) {
  const auto& info = bodyOf<proto::SCMsgTaskInfoNot>(message);
  auto& tasks = modle<TaskModle>();
  TaskModle::TaskList list;
  for (const auto& task : info.tasks()) {
    TaskProperty& property = list.emplace_back(task.taskid());
    property.progress = task.reachconncount();
    property.done = task.iscomplete() != 0;
    property.state = property.done ? kTaskStateDone : kTaskStateAccepted;
  }
  tasks.setTasks(std::move(list));
  tasks.setTaskRefreshLeftTime(info.lastrefreshtasktime());
  tasks.setRefreshed(false);
  tasks.setNormalTaskCompleteTimes(info.completetaskcount());
  post(kMsgTaskInfo, this);
  modle<UserModle>().TodoshowDayLoginOrNot();
}

void TaskRequest::onTaskUpdateNot(IProtoMessage* message) {
  auto& tasks = modle<TaskModle>();
  for (const auto& task : bodyOf<proto::SCMsgTaskUpdateNot>(message).tasks()) {
    tasks.updateTask(task.taskid(), task.reachconncount(), task.iscomplete() != 0);
  }
  post(kMsgTaskUpdated, this);
}

}  // namespace kz
