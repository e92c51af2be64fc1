#include "Classes/Modles/TaskModle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "Classes/Modles/RewardRecord.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/TaskRequest.h"
#include "Classes/Utils/SaturatedSum.h"
#include "Engine/Core/Clock.h"

namespace kz {

namespace {

constexpr int kSecondsPerMinute = 60;

// The reward type of a task's money column, by its money kind (gold, crystal); other kinds give no reward.
constexpr std::array<int, 2> kMoneyRewardTypes = {kRewardGold, kRewardCrystal};
int moneyRewardType(int moneyType) {
  return moneyType >= 0 && moneyType < static_cast<int>(kMoneyRewardTypes.size())
             ? kMoneyRewardTypes[moneyType]
             : 0;
}

int now() { return static_cast<int>(engine::Clock::wallSeconds()); }

}  // namespace

DictionaryData* TaskModle::getTaskConfig() const {
  return DataFactory::sharedDataFactory()->getDictData(DataTable::kTaskCommon);
}

DictionaryData* TaskModle::getTaskData(int taskId) const { return tableRow(DataTable::kTask, taskId); }

engine::Array* TaskModle::getTaskRewards(int taskId) const {
  engine::Array* rewards = engine::Array::create();
  const DictionaryData* row = getTaskData(taskId);
  if (!row) return rewards;
  const auto add = [rewards](int type, int value, int number) {
    if (type != 0 && number != 0) rewards->addObject(createRewardRecord(type, value, number));
  };
  add(kRewardExp, 1, row->getInt("RewardExp"));
  add(moneyRewardType(row->getInt("RewardMoneyType1")), 1, row->getInt("RewardMoney1"));
  add(moneyRewardType(row->getInt("RewardMoneyType2")), 1, row->getInt("RewardMoney2"));
  const int book = row->getInt("RewardSkillBookId");
  if (book != 0) {
    rewards->addObject(createRewardRecord(kRewardSkillBook, book, row->getInt("RewardSkillBookCount")));
  }
  return rewards;
}

TaskModle::TaskList::iterator TaskModle::getTaskInList(int taskId) {
  return std::find_if(tasks_.begin(), tasks_.end(),
                      [taskId](const TaskProperty& task) { return task.taskId == taskId; });
}

bool TaskModle::isTaskInList(int taskId) { return getTaskInList(taskId) != tasks_.end(); }

void TaskModle::addEmptytTask(int taskId) {
  if (!isTaskInList(taskId)) tasks_.emplace_back(taskId);
}

void TaskModle::clearNotAcceptTask() {
  std::erase_if(tasks_, [](const TaskProperty& task) { return task.state == kTaskStateOffered; });
}

void TaskModle::acceptTask(int taskId) {
  const auto task = getTaskInList(taskId);
  if (task == tasks_.end()) return;
  task->state = kTaskStateAccepted;
  task->progress = 0;
  task->done = false;
  if (taskType(taskId) == kTaskTypeDaily) addNormalTaskCompleteTimes();
  TaskRequest::getInstance()->sendAcceptTask(taskId);
}

void TaskModle::cancleTask(int taskId) {
  const auto task = getTaskInList(taskId);
  if (task == tasks_.end()) return;
  task->state = kTaskStateOffered;
  TaskRequest::getInstance()->sendCancelTask(taskId);
}

void TaskModle::finishTask(int taskId) {
  const auto task = getTaskInList(taskId);
  if (task == tasks_.end()) return;
  tasks_.erase(task);
  TaskRequest::getInstance()->sendGetReward(taskId);
}

void TaskModle::updateTask(int taskId, int progress, bool done) {
  const auto task = getTaskInList(taskId);
  if (task == tasks_.end()) return;
  task->progress = progress;
  task->done = done;
  if (done) task->state = kTaskStateDone;
}

TaskModle::TaskList TaskModle::getNormalTasks() const { return tasksOfType(kTaskTypeDaily); }

TaskModle::TaskList TaskModle::getGuideTasks() const { return tasksOfType(kTaskTypeGuide); }

int TaskModle::getNormalTasksCompleteCount() const {
  return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [this](const TaskProperty& task) {
    return task.done && taskType(task.taskId) == kTaskTypeDaily;
  }));
}

void TaskModle::addNormalTaskCompleteTimes() {
  if (dailyTaken_ < maxDailyTasks()) ++dailyTaken_;
}

bool TaskModle::isNormalTaskCompleteTimesMax() const { return dailyTaken_ >= maxDailyTasks(); }

int TaskModle::getRefreshTimeFromConfig() const {
  return settingInt(DataTable::kTaskCommon, "RefreshInterval") * kSecondsPerMinute;
}

// Reckoned wide: the base comes from a left time the server sends, which may be anything.
int TaskModle::getRefreshLeftTime() const {
  return std::max(heldInInt(int64_t{refreshBaseTime_} + getRefreshTimeFromConfig() - now()), 0);
}

bool TaskModle::isTaskListTimeout() const { return getRefreshLeftTime() < 1; }

void TaskModle::setTaskRefreshLeftTime(int seconds) {
  refreshBaseTime_ = heldInInt(int64_t{now()} + seconds - getRefreshTimeFromConfig());
}

int TaskModle::taskType(int taskId) const { return rowInt(DataTable::kTask, taskId, "TaskType"); }

int TaskModle::maxDailyTasks() const {
  return settingInt(DataTable::kTaskCommon, "MaxCompleteDailyTaskCount");
}

TaskModle::TaskList TaskModle::tasksOfType(int type) const {
  TaskList tasks;
  std::copy_if(tasks_.begin(), tasks_.end(), std::back_inserter(tasks),
               [this, type](const TaskProperty& task) { return taskType(task.taskId) == type; });
  return tasks;
}

}  // namespace kz
