#pragma once
// Work handed to the engine's main thread from anywhere: the Java part's callbacks, which may arrive on
// another thread, and the desktop stand-in's answers. A task runs on the main thread in a frame AFTER the
// one in which it was posted (at most two frames later), in the order of posting; a task posted by a task
// waits for a later frame in its turn. A singleton, made on first use from any thread and never freed;
// launch starts its stepping with the director's scheduler, so tasks wait until then and while the frame loop
// is stopped.

#include <functional>
#include <mutex>
#include <vector>

#include "Engine/Core/Object.h"

namespace kz {

class MainThreadTasks : public engine::Object {
 public:
  using Task = std::function<void()>;

  static MainThreadTasks* shared();
  // Steps the tasks from now on, once a frame; main thread. Starting again changes nothing.
  void start();
  // Safe from any thread.
  void post(Task task);
  // Runs the tasks that were posted before the previous frame's step ended.
  void update(float dt) override;
  // Tasks not yet run; main thread.
  size_t pending() const;

 private:
  MainThreadTasks() = default;

  mutable std::mutex mutex_;
  std::vector<Task> posted_;  // guarded by mutex_
  std::vector<Task> due_;     // main thread only: run by the next step
};

}  // namespace kz
