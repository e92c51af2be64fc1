#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace server {

// The rows of the game's data tables that the servers read, loaded once from the same property lists as
// the client's ("Document/Datas/" under the resources). A missing table or column reads as empty or 0, as it
// does in the client; lookups of an id without a row give null.
class GameTables {
 public:
  struct Item {
    int id = 0, gold = 0, buyCount = 0, unlockMoney = 0, levelLimit = 0;
  };
  struct Skill {
    int id = 0, groupId = 0, level = 0, requireLevel = 0, needBookId = 0, needBookCount = 0, needMoney = 0;
  };
  struct Tower {
    int floor = 0, firstSkill = 0, levelLimit = 0, rewardExp = 0, rewardGold = 0;
    std::array<int, 3> books{};
  };
  struct Pve {
    int freeGames = 0, restoreSeconds = 0, payMoney = 0;
  };
  struct Race {
    int ticket = 0, servicePercent = 0, playerCount = 0, firstPercent = 0, secondPercent = 0, countLimit = 0;
    int joinCost() const { return ticket + ticket * servicePercent / 100; }
  };
  // The rewards of a task, a login day or an invitation, in the tables' shared column names.
  struct Rewards {
    int exp = 0, money1Type = 0, money1 = 0, money2Type = 1, money2 = 0, bookId = 0, bookCount = 0, power = 0;
  };
  struct Task {
    int id = 0, type = 0, reach = 0;
    Rewards rewards;
  };
  struct TaskCommon {
    int maxDaily = 0, refreshMinutes = 0, refreshMoney = 0;
  };
  struct RobotRange {
    double scoreMin = 0, scoreMax = 0;
  };
  struct PowerStep {
    int useCount = 0, seconds = 0;
  };

  static constexpr int kDailyTask = 1;
  static constexpr int kGuideTask = 2;
  static constexpr int kInviteRewardRow = 3;

  // Loads every table the servers read from `datas`, the folder of the property lists.
  explicit GameTables(const std::filesystem::path& datas);

  const Item* item(int id) const;
  const Skill* skill(int id) const;
  // The next level of a skill's family: the first row of the same group one level up, as the client finds it.
  const Skill* nextSkill(int id) const;
  int bookMoney(int bookId) const;
  const Tower* tower(int floor) const;
  int towerFloors() const { return static_cast<int>(towers_.size()); }
  const Task* task(int id) const;
  const std::vector<Task>& tasks() const { return tasks_; }
  const Rewards* dailyLogin(int day) const;
  const Rewards* inviteReward() const;
  bool hasPet(int id) const;
  // The experience that reaching `level` takes from the level below; 0 without a row.
  int levelExp(int level) const;
  int maxLevel() const { return maxLevel_; }
  // Seconds for one energy point after `usedToday` points were spent today (the last row beyond the table).
  int energySeconds(int usedToday) const;

  const Pve& pve() const { return pve_; }
  const Race& race() const { return race_; }
  const TaskCommon& taskCommon() const { return taskCommon_; }
  int oneJewelToGold() const { return oneJewelToGold_; }
  const std::vector<RobotRange>& robotRanges() const { return robotRanges_; }
  const std::vector<Item>& items() const { return items_; }

 private:
  std::vector<Item> items_;
  std::vector<Skill> skills_;
  std::map<int, int> bookMoney_;
  std::vector<Tower> towers_;
  std::vector<Task> tasks_;
  std::map<int, Rewards> dailyLogin_;
  std::map<int, Rewards> inviteRewards_;
  std::vector<int> pets_;
  std::map<int, int> levelExp_;
  int maxLevel_ = 1;
  std::vector<PowerStep> power_;
  Pve pve_;
  Race race_;
  TaskCommon taskCommon_;
  int oneJewelToGold_ = 0;
  std::vector<RobotRange> robotRanges_;
};

}  // namespace server
