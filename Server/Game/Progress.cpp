/*
 * Applies the rules of time, rewards, levels and tasks to a `Player` that the caller passes in.
 * The class keeps no player state and saves nothing, so storing the changed record is left to the
 * caller. Spending first runs `upkeep`, while the functions that give seconds left read the record
 * as it stands. A battle's counts pass through `recordBattle` to `tally`, which moves both tasks
 * and event points.
 */
#include "Server/Game/Progress.h"

#include <algorithm>

#include "Server/Core/Clock.h"

namespace server {

namespace {

// One step of a restoring count: while below `full`, one more every `interval(...)` seconds from `nextAt`.
template <typename Interval>
void restore(int& count, int64_t& nextAt, int full, int64_t now, Interval interval) {
  // A `nextAt` of 0 means that no clock is running. A count above `full` is kept, not cut down.
  if (count >= full) {
    nextAt = 0;
    return;
  }
  if (nextAt == 0) {
    const int seconds = interval();
    if (seconds < 1) return;
    nextAt = now + seconds;
  }
  // Catches up on all the time that has passed. With `full` 5, count 2, `nextAt` 1000, an interval
  // of 600 and `now` 1700, the count becomes 4 and `nextAt` 2200. Adding to `nextAt` instead of to
  // `now` keeps the 100 seconds already waited.
  while (count < full && now >= nextAt) {
    ++count;
    const int seconds = interval();
    if (count >= full || seconds < 1) {
      nextAt = 0;
      break;
    }
    nextAt += seconds;
  }
}

}  // namespace

void Progress::upkeep(Player& player, int64_t now) const {
  const int64_t today = dayOf(now);
  // The day's reset comes before the restoring, because the energy interval depends on
  // `dayUsePower`. Race entries are topped up to the limit, and a larger number is kept.
  if (player.day != today) {
    player.day = today;
    player.dayUsePower = 0;
    player.raceCount = std::max(player.raceCount, tables_.race().countLimit);
    player.dailyTaken = 0;
  }
  restore(player.power, player.powerNextAt, kFullEnergy, now,
          [&] { return tables_.energySeconds(player.dayUsePower); });
  restore(player.pveFree, player.pveRestoreAt, tables_.pve().freeGames, now,
          [&] { return tables_.pve().restoreSeconds; });
}

// The caller must have made sure that there is energy to spend, as the count is lowered
// unconditionally.
void Progress::spendEnergy(Player& player, int64_t now) const {
  upkeep(player, now);
  --player.power;
  ++player.dayUsePower;
  // A clock already running is left alone, so spending again does not delay the next point. Going
  // from 5 to 4 starts one; going from 7 to 6 does not, since the count is still full.
  if (player.power < kFullEnergy && player.powerNextAt == 0) {
    const int seconds = tables_.energySeconds(player.dayUsePower);
    if (seconds >= 1) player.powerNextAt = now + seconds;
  }
}

void Progress::spendFreeTowerGame(Player& player, int64_t now) const {
  upkeep(player, now);
  // Tested before the count is lowered: below full the restore clock is already running and must
  // not start over.
  if (player.pveFree >= tables_.pve().freeGames && tables_.pve().restoreSeconds >= 1) {
    player.pveRestoreAt = now + tables_.pve().restoreSeconds;
  }
  --player.pveFree;
}

int64_t Progress::energySecondsLeft(const Player& player, int64_t now) const {
  // 0 stands for full, for no clock, and for a point that is due but not yet added by `upkeep`.
  return player.power >= kFullEnergy || player.powerNextAt == 0
             ? 0
             : std::max<int64_t>(0, player.powerNextAt - now);
}

int64_t Progress::freeGameSecondsLeft(const Player& player, int64_t now) const {
  return player.pveFree >= tables_.pve().freeGames || player.pveRestoreAt == 0
             ? 0
             : std::max<int64_t>(0, player.pveRestoreAt - now);
}

void Progress::credit(Player& player, const std::vector<Reward>& rewards) const {
  for (const Reward& reward : rewards) {
    switch (reward.type) {
      case kRewardExp:
        player.exp += reward.value * reward.count;
        break;
      // For money the value selects the currency and the count is the amount.
      case kRewardMoney:
        (reward.value == kCrystal ? player.crystal : player.gold) += reward.count;
        break;
      case kRewardBook:
        player.books[reward.value] += reward.count;
        break;
      case kRewardSkill:
        // A skill is owned once, so a repeated one changes nothing and its count is ignored.
        if (std::find(player.skills.begin(), player.skills.end(), reward.value) == player.skills.end()) {
          player.skills.push_back(reward.value);
        }
        break;
      case kRewardEnergy:
        // Energy from rewards may exceed `kFullEnergy`; reaching it stops the clock.
        player.power += reward.value * reward.count;
        if (player.power >= kFullEnergy) player.powerNextAt = 0;
        break;
      default:
        break;
    }
  }
}

std::vector<Reward> Progress::rewardsOf(const GameTables::Rewards& row) const {
  std::vector<Reward> rewards;
  // Experience travels in the value with count 1, while money and energy travel in the count.
  // `credit` relies on these forms.
  if (row.exp > 0) rewards.push_back({kRewardExp, row.exp, 1});
  // The two money columns differ in their fallback: an unknown type becomes gold in the first and
  // crystals in the second.
  if (row.money1 > 0)
    rewards.push_back({kRewardMoney, row.money1Type == kCrystal ? kCrystal : kGold, row.money1});
  if (row.money2 > 0)
    rewards.push_back({kRewardMoney, row.money2Type == kGold ? kGold : kCrystal, row.money2});
  if (row.bookId > 0 && row.bookCount > 0) rewards.push_back({kRewardBook, row.bookId, row.bookCount});
  if (row.power > 0) rewards.push_back({kRewardEnergy, 1, row.power});
  return rewards;
}

std::optional<Oro::DiraduvER::Protocol::SCMsgLevelUpNot> Progress::levelUp(Player& player) const {
  int reached = 0;
  // `exp` holds only what was gained since the last level. At level 3 with 250, and needs of 100
  // and 120 for the next two levels, the player ends at level 5 with 30. A need below 1 ends the
  // climb.
  while (player.level < tables_.maxLevel()) {
    const int need = tables_.levelExp(player.level + 1);
    if (need < 1 || player.exp < need) break;
    player.exp -= need;
    ++player.level;
    ++reached;
  }
  if (reached == 0) return std::nullopt;
  std::vector<Reward> rewards;
  for (int i = 0; i < reached; ++i) {
    for (const Reward& reward : data_.levelUpRewards()) {
      // Energy entries merge by type alone, others only when the value matches too.
      const auto same = std::find_if(rewards.begin(), rewards.end(), [&](const Reward& held) {
        return held.type == reward.type && (reward.type == kRewardEnergy || held.value == reward.value);
      });
      if (same == rewards.end()) {
        rewards.push_back(reward);
      } else if (reward.type == kRewardEnergy) {
        // `credit` multiplies value by count, so adding values is exact while merged entries have
        // equal counts: two of value 1, count 1 become value 2, count 1, and give 2 energy.
        same->value += reward.value;  // the popup shows an energy reward's value
      } else {
        same->count += reward.count;
      }
    }
  }
  // Credited before the notice is filled, so that `curexp` includes any experience among the
  // rewards.
  credit(player, rewards);
  Oro::DiraduvER::Protocol::SCMsgLevelUpNot notice;
  notice.set_curlevel(static_cast<uint32_t>(player.level));
  notice.set_curexp(static_cast<uint32_t>(player.exp));
  addRewards(notice.mutable_rewards(), rewards);
  return notice;
}

std::vector<int> Progress::tally(Player& player, Tally what, int count, int64_t now) const {
  std::vector<int> changed;
  if (count <= 0) return changed;
  for (Player::Task& task : player.tasks) {
    const GameTables::Task* row = tables_.task(task.id);
    if (task.done || row == nullptr || data_.taskTally(task.id) != what) continue;
    // Progress stops at the task's goal: 8 of 10 plus 5 gives 10 and completes it. A finished task
    // is skipped above, so it is not reported again.
    task.progress = std::min(task.progress + count, std::max(row->reach, 1));
    task.done = task.progress >= row->reach;
    changed.push_back(task.id);
  }
  const ServerData::Event* event = data_.event();
  if (event != nullptr && event->counts == what && now >= event->start && now <= event->end) {
    // The first deed counted for a new event clears the points and claims left from the previous
    // one.
    if (player.eventId != event->id) {
      player.eventId = event->id;
      player.eventPoints = 0;
      player.eventClaimed.clear();
    }
    player.eventPoints += count;
  }
  return changed;
}

std::vector<int> Progress::reached(Player& player) const {
  std::vector<int> changed;
  for (Player::Task& task : player.tasks) {
    const GameTables::Task* row = tables_.task(task.id);
    const int mark = data_.taskMark(task.id);
    if (task.done || row == nullptr || mark < 1) continue;
    // A milestone is compared with the tower floor only for `TowerFloor` tasks; for the rest it is
    // a level.
    const int standing = data_.taskTally(task.id) == Tally::TowerFloor ? player.pveCleared : player.level;
    if (standing < mark) continue;
    task.progress = std::max(row->reach, 1);
    task.done = true;
    changed.push_back(task.id);
  }
  return changed;
}

std::vector<int> Progress::recordBattle(Player& player, Tally mode, bool won, const BattleCounts& counts,
                                        int64_t now) const {
  bool equipped = false;
  // An emptied slot keeps its item with 0 uses and no longer counts as equipped.
  for (Player::Slot& slot : player.slots) {
    if (slot.item == 0 || slot.uses < 1) continue;
    equipped = true;
    --slot.uses;
  }
  ++player.battles;
  if (won) ++player.wins;
  std::vector<int> changed;
  // One battle can feed several tallies; merging lists a task once however often it moved. Counts
  // of 0 fall out in `tally`.
  const auto count = [&](Tally what, int n) { mergeTasks(changed, tally(player, what, n, now)); };
  count(Tally::Battles, 1);
  if (equipped) count(Tally::ItemBattles, 1);
  if (won) {
    count(Tally::Wins, 1);
    count(mode, 1);
  }
  count(Tally::Combos, counts.combos);
  count(Tally::Items, counts.items);
  count(Tally::Fevers, counts.fevers);
  count(Tally::Skills, counts.skills);
  count(Tally::Fruits, counts.fruits);
  count(Tally::Attacks, counts.attacks);
  count(Tally::LadderJoins, counts.ladderJoins);
  return changed;
}

void mergeTasks(std::vector<int>& into, const std::vector<int>& more) {
  for (int id : more) {
    if (std::find(into.begin(), into.end(), id) == into.end()) into.push_back(id);
  }
}

}  // namespace server
