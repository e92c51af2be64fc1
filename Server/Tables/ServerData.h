#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace server {

// What a player's deeds count towards: the progress rule of a task, or the points of the event. Most count
// deeds one by one; TowerFloor and Level are milestones of the record (the highest floor cleared, the level),
// reached once they stand at the task's mark.
enum class Tally {
  Battles,
  Wins,
  PvpWins,
  RobotWins,
  TowerWins,
  LadderWins,
  Combos,
  Items,
  Fevers,
  Skills,
  Fruits,
  Attacks,
  LadderJoins,
  SkillsLearned,
  SkillLevelUps,
  ItemBattles,
  TowerFloor,
  Level
};

// One reward as the protocol carries it (RewardInfo: type, value, count).
struct Reward {
  int type = 0, value = 0, count = 0;
};

// The servers' own data, none of which the client's tables hold: the welcome mail, the announcements, the
// event, the shop's three lists, and the rules (a new player's start, battle rewards, level-up rewards,
// robot names, and what each task counts). Read once from the XML files of the "Server" resource folder;
// docs/server-data.md describes them.
class ServerData {
 public:
  struct Start {
    int gold = 0, crystal = 0, energy = 5, score = 0, head = 1;
  };
  struct BattleRewards {
    int exp = 0, gold = 0, score = 0;
  };
  struct Mail {
    int senderHead = 1, mailType = 1, expireDays = 0;
    std::string senderName, title, content;
    std::vector<Reward> attachments;  // type, param, count as in MailAttachment
  };
  struct Notice {
    int id = 0, type = 0, level = 0, interval = 0, jump = 0;
    int64_t start = 0, end = 0;
    std::string title, content;
    uint32_t titleColor = 0xFFFFFF, contentColor = 0xFFFFFF;
  };
  struct EventReward {
    int id = 0, condition = 0, kind = 0, value = 0, amount = 0;
  };
  struct Event {
    int id = 0, rewardType = 0;
    std::string name, desc;
    int64_t start = 0, end = 0;
    Tally counts = Tally::Wins;
    std::vector<EventReward> rewards;
  };
  struct ShopItem {
    int id = 0, number = 0;
    double cost = 0;
    std::string pid, name;
  };

  static constexpr int kShopGold = 1;
  static constexpr int kShopCrystal = 2;
  static constexpr int kShopEnergy = 3;

  // Throws std::runtime_error naming the file when a file is missing or does not parse.
  explicit ServerData(const std::filesystem::path& folder);

  const Start& start() const { return start_; }
  // The rewards of a battle of `mode` ("pvp", "robot", "ladder") with the given outcome.
  BattleRewards battle(const std::string& mode, bool won) const;
  const std::vector<Reward>& levelUpRewards() const { return levelUp_; }
  const std::vector<std::string>& robotNames() const { return robotNames_; }
  Tally taskTally(int taskId) const;
  // The mark of a milestone task (the floor or the level its text names); 0 for a counted task.
  int taskMark(int taskId) const;
  int dailyTasksOffered() const { return dailyOffered_; }
  const Mail& welcomeMail() const { return welcome_; }
  const std::vector<Notice>& notices() const { return notices_; }
  // Null when no event is configured.
  const Event* event() const { return event_.id > 0 ? &event_ : nullptr; }
  const std::vector<ShopItem>& shop(int type) const;

 private:
  Start start_;
  std::map<std::pair<std::string, bool>, BattleRewards> battles_;
  std::vector<Reward> levelUp_;
  std::vector<std::string> robotNames_;
  std::map<int, Tally> taskTallies_;
  std::map<int, int> taskMarks_;
  Tally defaultTally_ = Tally::Battles;
  int dailyOffered_ = 3;
  Mail welcome_;
  std::vector<Notice> notices_;
  Event event_;
  std::map<int, std::vector<ShopItem>> shops_;
};

}  // namespace server
