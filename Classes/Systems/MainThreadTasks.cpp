#include "Classes/Systems/MainThreadTasks.h"

#include <utility>

#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"

namespace kz {

namespace {

// Before every other game update, so that answers are in place when screens and models look.
constexpr int kUpdatePriority = -100;

}  // namespace

MainThreadTasks* MainThreadTasks::shared() {
  static MainThreadTasks* tasks = new MainThreadTasks();
  return tasks;
}

void MainThreadTasks::start() {
  engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, kUpdatePriority);
}

void MainThreadTasks::post(Task task) {
  const std::lock_guard lock(mutex_);
  posted_.push_back(std::move(task));
}

void MainThreadTasks::update(float) {
  // What was due runs now; what was posted until now becomes due for the next step, so every task waits at
  // least for the frame after its own.
  std::vector<Task> running = std::exchange(due_, {});
  for (Task& task : running) task();
  const std::lock_guard lock(mutex_);
  due_ = std::exchange(posted_, {});
}

size_t MainThreadTasks::pending() const {
  const std::lock_guard lock(mutex_);
  return posted_.size() + due_.size();
}

}  // namespace kz
