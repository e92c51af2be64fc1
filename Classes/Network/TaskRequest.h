#pragma once
// The request object of the player's task list: accepting, cancelling and claiming a task, and refreshing the
// offered tasks. The task model changes a task's state when it sends (it calls these through its hooks); the
// answers and the server's task pushes fill the task model and are announced on the bus for the task screen.
// After the login the task information also picks the scene that follows it.
//
// A singleton made with the shared network object (BaseRequest::getRequest) and kept for the process.

#include "Classes/Network/BaseRequest.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

class TaskRequest : public BaseRequest {
 public:
  static TaskRequest* getInstance();
  void registerMessage() override;

  void sendAcceptTask(int taskId);
  void sendCancelTask(int taskId);
  void sendGetReward(int taskId);
  // 0 when the list's time has come, 1 for an early refresh paid with crystal.
  void sendRefreshTask(int refreshType);

  void onAcceptTaskRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onCancelTaskRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onGetRewardRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onRefreshTaskRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onTaskInfoNot(Oro::Game::Protocol::IProtoMessage* message);
  void onTaskUpdateNot(Oro::Game::Protocol::IProtoMessage* message);
};

}  // namespace kz
