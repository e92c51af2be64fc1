#pragma once
// The player's tasks: the list with each task's state, the daily tasks taken today and the clock of the next
// refresh; the "Task" and "TaskCommon" tables; the accept, cancel and claim requests. The server judges
// progress: the network client fills and updates the list, and the task screen shows it. Owned by the model
// registry; kept when the connection is lost.

#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Modles/TaskProperty.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Array.h"

namespace kz {

enum TaskType : int {
  kTaskTypeDaily = 1,
  kTaskTypeGuide = 2,
};

class TaskModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kTask;
  using TaskList = std::vector<TaskProperty>;

  DictionaryData* getTaskConfig() const;
  DictionaryData* getTaskData(int taskId) const;
  // A new autoreleased list of the task's reward records: experience, the two moneys (gold or crystal) and
  // the skill book, each only when its amount is not 0. Empty without the row.
  engine::Array* getTaskRewards(int taskId) const;

  // The first task with the id, or the end of the list.
  TaskList::iterator getTaskInList(int taskId);
  bool isTaskInList(int taskId);
  // Appends an offered task unless the id is listed.
  void addEmptytTask(int taskId);
  void clearNotAcceptTask();
  // Each changes a listed task at once and sends its request; nothing waits for the reply. An id that is
  // not listed does nothing.
  void acceptTask(int taskId);
  void cancleTask(int taskId);
  void finishTask(int taskId);
  // Progress from the server; done makes the task ready to claim.
  void updateTask(int taskId, int progress, bool done);

  // Copies of the daily and the guide tasks, in list order.
  TaskList getNormalTasks() const;
  TaskList getGuideTasks() const;
  // The daily tasks that are done.
  int getNormalTasksCompleteCount() const;

  // One more daily task taken today, never beyond "MaxCompleteDailyTaskCount".
  void addNormalTaskCompleteTimes();
  bool isNormalTaskCompleteTimesMax() const;

  // "RefreshInterval" in seconds.
  int getRefreshTimeFromConfig() const;
  // Seconds until the list refreshes, never below 0.
  int getRefreshLeftTime() const;
  bool isTaskListTimeout() const;
  // Sets the refresh base time so that the given seconds are left.
  void setTaskRefreshLeftTime(int seconds);

  // Written by the network client.
  TaskList& getTasks() { return tasks_; }
  void setTasks(TaskList tasks) { tasks_ = std::move(tasks); }
  int getRefreshBaseTime() const { return refreshBaseTime_; }
  void setRefreshBaseTime(int seconds) { refreshBaseTime_ = seconds; }
  bool isRefreshed() const { return refreshed_; }
  void setRefreshed(bool refreshed) { refreshed_ = refreshed; }
  int getNormalTaskCompleteTimes() const { return dailyTaken_; }
  void setNormalTaskCompleteTimes(int count) { dailyTaken_ = count; }

 private:
  int taskType(int taskId) const;
  int maxDailyTasks() const;
  TaskList tasksOfType(int type) const;

  TaskList tasks_;
  int refreshBaseTime_ = 0;
  bool refreshed_ = false;
  int dailyTaken_ = 0;
};

}  // namespace kz
