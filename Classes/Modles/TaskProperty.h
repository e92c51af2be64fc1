#pragma once
// One task of the player's task list: which task, how far the server counted it, and where it stands. A
// counted object that the task model and the task screen copy by value.

#include "Engine/Core/Object.h"

namespace kz {

enum TaskState : int {
  kTaskStateOffered = 0,
  kTaskStateAccepted = 1,
  kTaskStateDone = 2,  // ready to claim
};

class TaskProperty : public engine::Object {
 public:
  TaskProperty() = default;
  explicit TaskProperty(int id) : taskId(id) {}

  int taskId = 0;
  int progress = 0;
  bool done = false;
  int state = kTaskStateOffered;
};

}  // namespace kz
