/*
 * Answers two requests about the timed event: one for its description with the player's standing
 * in it, one for taking a single reward. Both handlers ask running() first, so outside the event's
 * period the description stays empty and a claim is refused. A claim is worked out on a copy of
 * the player, which goes to game_.commit with the reward and the claimed mark together. The
 * claim's answer leaves before the task and level-up notices that follow from it.
 */
#include "Server/Domains/Event.h"

#include <algorithm>

#include "Libs/Protocol/Message/CSMsgActivityDataReqEx.h"
#include "Libs/Protocol/Message/CSMsgActivityRewardReqEx.h"
#include "Libs/Protocol/Message/SCMsgActivityDataRspEx.h"
#include "Libs/Protocol/Message/SCMsgActivityRewardRspEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kNotJoined = -15001;
constexpr int kExpired = -15002;
constexpr int kNoSuchReward = -15003;
constexpr int kNotReached = -15004;
constexpr int kTaken = -15005;
constexpr int kUnknownError = -1;

// Null stands both for no event at all and for one outside its period. Both ends count as running:
// with start 100 and end 200, the event runs at 200 and is over at 201.
const ServerData::Event* running(const Game& game) {
  const ServerData::Event* event = game.data.event();
  const int64_t now = game.now();
  return event != nullptr && now >= event->start && now <= event->end ? event : nullptr;
}

// One reward word pair as the client unpacks it: id, kind and condition in the first; the amount by kind in
// the second.
ActivityRewardDesc describe(const ServerData::EventReward& reward) {
  ActivityRewardDesc desc;
  // The id takes the top 8 bits, the kind the next 8 and the condition the low 16, so ids fit up
  // to 255 and conditions up to 65535. Id 2, kind 1 and condition 50 give 0x02010032.
  desc.set_data1(static_cast<int32_t>((static_cast<uint32_t>(reward.id) << 24) |
                                      (static_cast<uint32_t>(reward.kind & 0xFF) << 16) |
                                      static_cast<uint32_t>(reward.condition & 0xFFFF)));
  int32_t amount = reward.amount;
  // Money keeps 24 bits for the amount and books 16, with the value above them. Money of value 1
  // and amount 500 becomes 0x010001F4; a book of value 3 and amount 2 becomes 0x00030002.
  if (reward.kind == Progress::kRewardMoney) amount = (reward.value << 24) | (reward.amount & 0xFFFFFF);
  if (reward.kind == Progress::kRewardBook) amount = (reward.value << 16) | (reward.amount & 0xFFFF);
  desc.set_data2(amount);
  return desc;
}

// Experience carries its amount in the value with a count of 1, while the other kinds carry it in
// the count. An experience reward of 50 becomes {kRewardExp, 50, 1}.
Reward rewardOf(const ServerData::EventReward& reward) {
  switch (reward.kind) {
    case Progress::kRewardExp:
      return {Progress::kRewardExp, reward.amount, 1};
    case Progress::kRewardMoney:
    case Progress::kRewardBook:
      return {reward.kind, reward.value, reward.amount};
    default:
      return {reward.kind, 1, reward.amount};
  }
}
}  // namespace

void Event::routes(Router& router) {
  router.on<CSMsgActivityDataReqEx, SCMsgActivityDataRspEx>(
      [this](Session& session, const CSMsgActivityDataReq&) {
        const ServerData::Event* event = running(game_);
        SCMsgActivityDataRsp answer;
        // These four fields are filled even when no event runs, and the failure answer below fills
        // the same four.
        answer.set_id(0);
        answer.set_name("");
        answer.set_desc("");
        answer.set_rewardtype(0);
        if (event != nullptr) {
          const Player& player = *session.player;
          // Points and claimed ids in the record belong to the event named by eventId. If that is
          // another event, they are shown as 0 and none.
          const bool joined = player.eventId == event->id;
          answer.set_id(event->id);
          answer.set_name(event->name);
          answer.set_desc(event->desc);
          answer.set_starttime(static_cast<int32_t>(event->start));
          answer.set_endtime(static_cast<int32_t>(event->end));
          answer.set_data(joined ? player.eventPoints : 0);
          if (joined) {
            for (int id : player.eventClaimed) answer.add_param(id);
          }
          answer.set_rewardtype(event->rewardType);
          for (const auto& reward : event->rewards) *answer.add_rewarddesc() = describe(reward);
        }
        session.send<SCMsgActivityDataRspEx>(answer);
      },
      [](SCMsgActivityDataRsp& answer, int) {
        answer.set_id(0);
        answer.set_name("");
        answer.set_desc("");
        answer.set_rewardtype(0);
      });

  router.on<CSMsgActivityRewardReqEx, SCMsgActivityRewardRspEx>(
      [this](Session& session, const CSMsgActivityRewardReq& request) {
        const ServerData::Event* event = running(game_);
        // Changes are made to this copy, so a refused claim leaves the session's player untouched.
        Player next = *session.player;
        int result = 0;
        const ServerData::EventReward* reward = nullptr;
        // A request naming an event other than the running one is refused in the same way as a
        // request when none runs.
        if (event == nullptr || event->id != request.activityid()) {
          result = kExpired;
        } else {
          for (const auto& offered : event->rewards) {
            if (offered.id == request.rewardid()) reward = &offered;
          }
          // The order matters: the reward must exist before its id and condition are read, and the
          // claimed list means something only once the player is known to have joined this event.
          if (reward == nullptr)
            result = kNoSuchReward;
          else if (next.eventId != event->id)
            result = kNotJoined;
          else if (std::find(next.eventClaimed.begin(), next.eventClaimed.end(), reward->id) !=
                   next.eventClaimed.end())
            result = kTaken;
          else if (next.eventPoints < reward->condition)
            result = kNotReached;
        }
        std::vector<Reward> rewards;
        std::optional<SCMsgLevelUpNot> levelUp;
        std::vector<int> reached;
        if (result == 0) {
          rewards.push_back(rewardOf(*reward));
          // The level check comes after the credit so that experience just given counts towards
          // it.
          game_.progress.credit(next, rewards);
          levelUp = game_.progress.levelUp(next);
          next.eventClaimed.push_back(reward->id);
          reached = game_.progress.reached(next);
          // A failed commit changes the result, which also holds back the reward list and both
          // notices below.
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgActivityRewardRsp answer;
        answer.set_result(result);
        answer.set_activityid(request.activityid());
        answer.set_rewardid(request.rewardid());
        if (result == 0) addRewards(answer.mutable_rewards(), rewards);
        session.send<SCMsgActivityRewardRspEx>(answer);
        if (result == 0) game_.tasks.pushUpdates(session, reached);
        if (result == 0 && levelUp) session.send<SCMsgLevelUpNotEx>(*levelUp);
      },
      [](SCMsgActivityRewardRsp& answer, int code) {
        answer.set_result(code);
        answer.set_activityid(0);
        answer.set_rewardid(0);
      });
}

}  // namespace server
