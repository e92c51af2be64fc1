/*
 * Runs the life of a task: it is offered, accepted, advanced, then claimed or cancelled back into
 * the offers. The offered list and the accepted list are separate, and a task moves from one to
 * the other, so the draw skips whatever is already accepted. Handlers edit a copy of the player,
 * commit it, answer, and only then push progress. Claimed guide tasks are remembered so that they
 * are not offered again, while daily tasks can be drawn again.
 */
#include "Server/Domains/Tasks.h"

#include <algorithm>

#include "Libs/Protocol/Message/CSMsgTaskAcceptReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskCancelReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRefreshReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRewardReqEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Libs/Protocol/Message/SCMsgTaskAcceptRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskCancelRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRefreshRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRewardRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskUpdateNotEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kAccepted = -8001;
constexpr int kNotOffered = -8002;
constexpr int kNoSuchTask = -8003;
constexpr int kNotAccepted = -8005;
constexpr int kCompleted = -8006;
constexpr int kNotCompleted = -8007;
constexpr int kDailyLimit = -8008;
constexpr int kNotEnoughMoney = -8010;
constexpr int kUnknownError = -1;
constexpr int kPaidRefresh = 1;
constexpr int kSecondsPerMinute = 60;
// Client-data slot of the task-accept tutorial; above 998 it is finished.
constexpr size_t kTaskGuideSlot = 8;
constexpr int kGuideFinished = 998;

bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Returns an iterator into the given player's own task list, or its end. It becomes invalid when
// that list grows or shrinks, and it must be compared with the end of the same player's list.
auto acceptedTask(Player& player, int id) {
  return std::find_if(player.tasks.begin(), player.tasks.end(),
                      [id](const Player::Task& task) { return task.id == id; });
}
}  // namespace

// Rebuilds the offers from nothing and sets the next refresh time. It changes only the player
// passed in, so the caller has to commit. Guide tasks that are neither accepted nor claimed are
// all offered; daily ones are first collected and then drawn.
void Tasks::drawOffers(Player& player, int64_t now) {
  std::vector<int> daily;
  player.offered.clear();
  for (const GameTables::Task& task : game_.tables.tasks()) {
    const bool taken = acceptedTask(player, task.id) != player.tasks.end();
    if (taken) continue;
    if (task.type == GameTables::kGuideTask) {
      if (!holds(player.guideDone, task.id)) player.offered.push_back(task.id);
    } else if (task.type == GameTables::kDailyTask) {
      daily.push_back(task.id);
    }
  }
  // A fair draw of the daily offers: a partial shuffle by the game generator.
  const int wanted = std::min<int>(game_.data.dailyTasksOffered(), static_cast<int>(daily.size()));
  for (int i = 0; i < wanted; ++i) {
    // Each step picks from the part not drawn yet, so no task comes up twice. With 5 candidates
    // and 3 wanted, the picks are made from positions 0 to 4, then 1 to 4, then 2 to 4.
    std::swap(daily[i], daily[game_.random.uniform(i, static_cast<int>(daily.size()) - 1)]);
    player.offered.push_back(daily[i]);
  }
  // Client data too short to hold the slot counts as a tutorial still running.
  const bool tutorialRunning =
      player.clientData.size() <= kTaskGuideSlot || player.clientData[kTaskGuideSlot] <= kGuideFinished;
  // With daily candidates present, the list can be empty here only if the configured number of
  // offers is zero or less. The running tutorial still gets one task to accept.
  if (player.offered.empty() && tutorialRunning && !daily.empty()) player.offered.push_back(daily.front());
  // The table gives minutes and the clock counts seconds: 30 minutes put the next refresh at now +
  // 1800.
  player.taskRefreshAt =
      now + static_cast<int64_t>(game_.tables.taskCommon().refreshMinutes) * kSecondsPerMinute;
}

void Tasks::routes(Router& router) {
  router.on<CSMsgTaskRefreshReqEx, SCMsgTaskRefreshRspEx>(
      [this](Session& session, const CSMsgTaskRefreshReq& request) {
        const int64_t now = game_.now();
        Player next = *session.player;
        int result = 0;
        const bool paid = request.refreshtype() == kPaidRefresh;
        const int price = game_.tables.taskCommon().refreshMoney;
        if (paid && next.crystal < price) {
          result = kNotEnoughMoney;
        } else if (paid) {
          next.crystal -= price;
          // A paid draw also restarts the free refresh timer, since the draw itself sets it.
          drawOffers(next, now);
        } else if (now >= next.taskRefreshAt || next.offered.empty()) {
          // The free refresh always succeeds: a list that is not yet due is only sent again.
          drawOffers(next, now);
        }
        if (result == 0 && !game_.commit(session, next)) result = kUnknownError;
        SCMsgTaskRefreshRsp answer;
        answer.set_result(result);
        if (result == 0) {
          // Read from the session after the commit, so the client receives the list that was
          // stored.
          for (int id : session.player->offered) answer.add_taskid(id);
        }
        session.send<SCMsgTaskRefreshRspEx>(answer);
      },
      [](SCMsgTaskRefreshRsp& answer, int code) { answer.set_result(code); });

  router.on<CSMsgTaskAcceptReqEx, SCMsgTaskAcceptRspEx>(
      [this](Session& session, const CSMsgTaskAcceptReq& request) {
        Player next = *session.player;
        const GameTables::Task* task = game_.tables.task(request.taskid());
        int result = 0;
        if (task == nullptr)
          result = kNoSuchTask;
        else if (acceptedTask(next, task->id) != next.tasks.end())
          result = kAccepted;
        else if (!holds(next.offered, task->id))
          result = kNotOffered;
        else if (task->type == GameTables::kDailyTask &&
                 next.dailyTaken >= game_.tables.taskCommon().maxDaily)
          result = kDailyLimit;
        std::vector<int> reached;
        if (result == 0) {
          // The check against the offers has passed, so the search finds the id and the erase is
          // given a valid position.
          next.offered.erase(std::find(next.offered.begin(), next.offered.end(), task->id));
          // Starts with no progress and not done.
          next.tasks.push_back({task->id, 0, false});
          if (task->type == GameTables::kDailyTask) ++next.dailyTaken;
          // A milestone the player already stands at is reached at once (the client shows 0 until told).
          reached = game_.progress.reached(next);
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgTaskAcceptRsp answer;
        answer.set_taskid(request.taskid());
        answer.set_result(result);
        session.send<SCMsgTaskAcceptRspEx>(answer);
        // Follows the answer, so the client knows of the task before it hears of its progress.
        if (result == 0) pushUpdates(session, reached);
      },
      [](SCMsgTaskAcceptRsp& answer, int code) {
        answer.set_taskid(0);
        answer.set_result(code);
      });

  router.on<CSMsgTaskCancelReqEx, SCMsgTaskCancelRspEx>(
      [this](Session& session, const CSMsgTaskCancelReq& request) {
        Player next = *session.player;
        // An iterator into the copy's task list, usable until the erase below.
        const auto task = acceptedTask(next, request.taskid());
        int result = 0;
        if (task == next.tasks.end())
          result = kNotAccepted;
        else if (task->done)
          result = kCompleted;
        if (result == 0) {
          // The daily count is not given back, as on the client.
          next.offered.push_back(task->id);
          next.tasks.erase(task);
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgTaskCancelRsp answer;
        answer.set_taskid(request.taskid());
        answer.set_result(result);
        session.send<SCMsgTaskCancelRspEx>(answer);
      },
      [](SCMsgTaskCancelRsp& answer, int code) {
        answer.set_taskid(0);
        answer.set_result(code);
      });

  router.on<CSMsgTaskRewardReqEx, SCMsgTaskRewardRspEx>(
      [this](Session& session, const CSMsgTaskRewardReq& request) {
        Player next = *session.player;
        const auto task = acceptedTask(next, request.taskid());
        const GameTables::Task* row = game_.tables.task(request.taskid());
        int result = 0;
        // A task that has since left the table has no rewards to read, so it is answered as if it
        // had not been accepted.
        if (task == next.tasks.end() || row == nullptr)
          result = kNotAccepted;
        else if (!task->done)
          result = kNotCompleted;
        std::vector<Reward> rewards;
        std::optional<SCMsgLevelUpNot> levelUp;
        std::vector<int> reached;
        if (result == 0) {
          // The same list is credited to the player and sent in the answer, so the client sees
          // exactly what was added.
          rewards = game_.progress.rewardsOf(row->rewards);
          // `task` still points into the copy's task list while the rewards and the level-up are
          // applied, so neither step may add or remove tasks.
          game_.progress.credit(next, rewards);
          levelUp = game_.progress.levelUp(next);
          // The draw looks at this list, and without the entry a claimed guide task would be
          // offered again at the next refresh.
          if (row->type == GameTables::kGuideTask) next.guideDone.push_back(row->id);
          next.tasks.erase(task);
          // Evaluated after the rewards and the level-up, so milestones that these bring within
          // reach count at once, and after the erase, so the claimed task is not among them.
          reached = game_.progress.reached(next);
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgTaskRewardRsp answer;
        answer.set_taskid(request.taskid());
        answer.set_result(result);
        if (result == 0) addRewards(answer.mutable_rewards(), rewards);
        session.send<SCMsgTaskRewardRspEx>(answer);
        // The order is the answer with its rewards, then the task progress, then the level-up.
        if (result == 0) pushUpdates(session, reached);
        if (result == 0 && levelUp) session.send<SCMsgLevelUpNotEx>(*levelUp);
      },
      [](SCMsgTaskRewardRsp& answer, int code) {
        answer.set_taskid(0);
        answer.set_result(code);
      });
}

void Tasks::pushInfo(Session& session) {
  const Player& player = *session.player;
  SCMsgTaskInfoNot notice;
  for (const Player::Task& task : player.tasks) {
    auto* info = notice.add_tasks();
    info->set_taskid(task.id);
    info->set_reachconncount(task.progress);
    info->set_iscomplete(task.done ? 1 : 0);
  }
  // Despite its name the field carries the seconds left until the next refresh, not a time. A
  // refresh that is overdue gives 0 instead of a negative number.
  notice.set_lastrefreshtasktime(
      static_cast<int32_t>(std::max<int64_t>(0, player.taskRefreshAt - game_.now())));
  notice.set_completetaskcount(player.dailyTaken);
  session.send<SCMsgTaskInfoNotEx>(notice);
}

// Sends the current state of the given ids by walking the player's tasks, so an id that is no
// longer accepted is left out. It must run after the commit, because it reads the session's
// player.
void Tasks::pushUpdates(Session& session, const std::vector<int>& changed) {
  if (changed.empty() || !session.player) return;
  SCMsgTaskUpdateNot notice;
  for (const Player::Task& task : session.player->tasks) {
    if (!holds(changed, task.id)) continue;
    auto* info = notice.add_tasks();
    info->set_taskid(task.id);
    info->set_reachconncount(task.progress);
    info->set_iscomplete(task.done ? 1 : 0);
  }
  session.send<SCMsgTaskUpdateNotEx>(notice);
}

}  // namespace server
