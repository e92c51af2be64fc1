#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Libs/Protocol/Message/SCMsgLevelUpNot.pb.h"
#include "Server/Store/Player.h"
#include "Server/Tables/GameTables.h"
#include "Server/Tables/ServerData.h"

namespace server {

// What a battle's own messages counted, for the tasks and the event; credited when the battle ends.
struct BattleCounts {
  int combos = 0, items = 0, fevers = 0, skills = 0, fruits = 0, attacks = 0;
  // 1 in the first battle of a ladder run: the one that took its fee.
  int ladderJoins = 0;
};

// The arithmetic of a player's record that several domains share, done as the client does it so that its own
// copy and the server's agree: the clocks of energy and free tower games, the day's counters, rewards,
// level-ups, and the counts of tasks and the event.
class Progress {
 public:
  static constexpr int kFullEnergy = 5;
  static constexpr int kRewardExp = 1, kRewardMoney = 2, kRewardBook = 3, kRewardSkill = 4, kRewardEnergy = 6;
  static constexpr int kGold = 0, kCrystal = 1;

  Progress(const GameTables& tables, const ServerData& data) : tables_(tables), data_(data) {}

  // Brings the record to `now`: a new day resets the day's counters; energy and free tower games come back.
  void upkeep(Player& player, int64_t now) const;
  void spendEnergy(Player& player, int64_t now) const;
  // Takes one free tower game; the restore clock starts when the count was full.
  void spendFreeTowerGame(Player& player, int64_t now) const;
  int64_t energySecondsLeft(const Player& player, int64_t now) const;
  int64_t freeGameSecondsLeft(const Player& player, int64_t now) const;

  // Adds rewards in the protocol's form (type, value, count) to the record, without any level-up.
  void credit(Player& player, const std::vector<Reward>& rewards) const;
  // The rewards that a table row's reward columns give, in the protocol's form.
  std::vector<Reward> rewardsOf(const GameTables::Rewards& row) const;
  // Every level that the experience reaches, merged into one notice; the level-up rewards are credited.
  std::optional<Oro::DiraduvER::Protocol::SCMsgLevelUpNot> levelUp(Player& player) const;
  // Counts a deed for the accepted tasks and the running event; gives the tasks whose progress changed.
  std::vector<int> tally(Player& player, Tally what, int count, int64_t now) const;
  // Completes the accepted tasks whose milestone the record now stands at (the highest floor cleared, the
  // level); gives the tasks completed. Called wherever these move, and when a task is accepted.
  std::vector<int> reached(Player& player) const;
  // A finished battle of the kind `mode` counts (the wins of that kind): one use off every item slot, the
  // counts, the tasks and the event. Gives the tasks whose progress changed.
  std::vector<int> recordBattle(Player& player, Tally mode, bool won, const BattleCounts& counts,
                                int64_t now) const;

 private:
  const GameTables& tables_;
  const ServerData& data_;
};

// Adds the task ids of `more` that `into` does not yet hold.
void mergeTasks(std::vector<int>& into, const std::vector<int>& more);

// Puts rewards into a protocol reward list.
template <typename Repeated>
void addRewards(Repeated* list, const std::vector<Reward>& rewards) {
  for (const Reward& reward : rewards) {
    auto* info = list->Add();
    info->set_type(reward.type);
    info->set_rewardval(reward.value);
    info->set_rewardcount(reward.count);
  }
}

}  // namespace server
