#include "Server/Tables/GameTables.h"

#include <algorithm>
#include <cstdlib>

#include "Server/Tables/Plist.h"

namespace server {

namespace {

PlistValue table(const std::filesystem::path& datas, const char* name) {
  return PlistValue::load(datas / (std::string(name) + ".plist"));
}

// A row's key is its id in decimal; a key that is no number gives 0, which no lookup asks for.
int keyId(const std::string& key) { return static_cast<int>(std::strtol(key.c_str(), nullptr, 10)); }

int column(const PlistValue& row, const char* name) { return static_cast<int>(row[name].integer()); }

GameTables::Rewards rewardsOf(const PlistValue& row) {
  GameTables::Rewards rewards;
  rewards.exp = column(row, "RewardExp");
  rewards.money1Type = column(row, "RewardMoneyType1");
  rewards.money1 = column(row, "RewardMoney1");
  rewards.money2Type = row["RewardMoneyType2"].empty() ? 1 : column(row, "RewardMoneyType2");
  rewards.money2 = column(row, "RewardMoney2");
  rewards.bookId = column(row, "RewardSkillBookId");
  rewards.bookCount = column(row, "RewardSkillBookCount");
  rewards.power = column(row, "RewardPower");
  return rewards;
}

template <typename Row>
const Row* findById(const std::vector<Row>& rows, int id) {
  const auto found = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.id == id; });
  return found == rows.end() ? nullptr : &*found;
}

template <typename Value>
const Value* findKey(const std::map<int, Value>& rows, int key) {
  const auto found = rows.find(key);
  return found == rows.end() ? nullptr : &found->second;
}

}  // namespace

GameTables::GameTables(const std::filesystem::path& datas) {
  const PlistValue itemRows = table(datas, "Item");
  for (const auto& [key, row] : itemRows.entries()) {
    items_.push_back({keyId(key), column(row, "Gold"), column(row, "BuyCount"), column(row, "UnlockMoney"),
                      column(row, "LevelLimit")});
  }
  const PlistValue skillRows = table(datas, "Skill");
  for (const auto& [key, row] : skillRows.entries()) {
    skills_.push_back({keyId(key), column(row, "GroupId"), column(row, "Level"), column(row, "RequireLevel"),
                       column(row, "NeedSkillBookId"), column(row, "NeedSkillBookCount"),
                       column(row, "NeedMoney")});
  }
  const PlistValue bookRows = table(datas, "SkillBook");
  for (const auto& [key, row] : bookRows.entries()) bookMoney_[keyId(key)] = column(row, "Money");
  const PlistValue towerRows = table(datas, "Tower");
  for (const PlistValue& row : towerRows.items()) {
    Tower tower{column(row, "Floor"), column(row, "FirstPlayRewardSkillId"), column(row, "PlayerLevelLimit"),
                static_cast<int>(row["RewardExp"].integer()), static_cast<int>(row["RewardMoney"].integer())};
    tower.books = {column(row, "RewardSkillBookId1"), column(row, "RewardSkillBookId2"),
                   column(row, "RewardSkillBookId3")};
    towers_.push_back(tower);
  }
  const PlistValue taskRows = table(datas, "Task");
  for (const auto& [key, row] : taskRows.entries()) {
    tasks_.push_back({keyId(key), column(row, "TaskType"), column(row, "ReachConnCount"), rewardsOf(row)});
  }
  const PlistValue dailyRows = table(datas, "DailyLogin");
  for (const auto& [key, row] : dailyRows.entries()) dailyLogin_[keyId(key)] = rewardsOf(row);
  const PlistValue inviteRows = table(datas, "ZhaoDaiHaoReward");
  for (const auto& [key, row] : inviteRows.entries()) {
    inviteRewards_[keyId(key)] = rewardsOf(row);
  }
  const PlistValue petRows = table(datas, "Pet");
  for (const auto& [key, row] : petRows.entries()) pets_.push_back(keyId(key));
  const PlistValue levelRows = table(datas, "LevelExp");
  for (const auto& [key, row] : levelRows.entries()) {
    const int level = row["Level"].empty() ? keyId(key) : column(row, "Level");
    levelExp_[level] = column(row, "Exp");
    maxLevel_ = std::max(maxLevel_, level);
  }
  const PlistValue powerRows = table(datas, "Power");
  for (const PlistValue& row : powerRows.items())
    power_.push_back({column(row, "UseCount"), column(row, "Second")});

  const PlistValue pve = table(datas, "Pve");
  pve_ = {column(pve, "PveFreeGameCount"), column(pve, "RestoreNeedTime"), column(pve, "PvePayMoney")};
  const PlistValue race = table(datas, "Race");
  race_ = {column(race, "Ticket"),
           column(race, "ServicePercent"),
           column(race, "PlayerCount"),
           column(race, "FirstWinnerPercent"),
           column(race, "SecondWinnerPercent"),
           column(race, "RaceCountLimit")};
  const PlistValue common = table(datas, "TaskCommon");
  taskCommon_ = {column(common, "MaxCompleteDailyTaskCount"), column(common, "RefreshInterval"),
                 column(common, "RefreshDailyTaskMoney")};
  oneJewelToGold_ = column(table(datas, "Global"), "OneJewelToGold");
  const PlistValue t11 = table(datas, "PvpRobot");
  for (const PlistValue& row : t11.items()) {
    robotRanges_.push_back({row["ScoreMin"].real(), row["ScoreMax"].real()});
  }
}

const GameTables::Item* GameTables::item(int id) const { return findById(items_, id); }
const GameTables::Skill* GameTables::skill(int id) const { return findById(skills_, id); }
const GameTables::Task* GameTables::task(int id) const { return findById(tasks_, id); }

const GameTables::Skill* GameTables::nextSkill(int id) const {
  const Skill* current = skill(id);
  if (current == nullptr) return nullptr;
  for (const Skill& row : skills_) {
    if (row.groupId == current->groupId && row.level == current->level + 1) return &row;
  }
  return nullptr;
}

int GameTables::bookMoney(int bookId) const {
  const int* money = findKey(bookMoney_, bookId);
  return money == nullptr ? 0 : *money;
}

const GameTables::Tower* GameTables::tower(int floor) const {
  return floor >= 1 && floor <= towerFloors() ? &towers_[floor - 1] : nullptr;
}

const GameTables::Rewards* GameTables::dailyLogin(int day) const { return findKey(dailyLogin_, day); }
const GameTables::Rewards* GameTables::inviteReward() const {
  return findKey(inviteRewards_, kInviteRewardRow);
}

bool GameTables::hasPet(int id) const { return std::find(pets_.begin(), pets_.end(), id) != pets_.end(); }

int GameTables::levelExp(int level) const {
  const int* exp = findKey(levelExp_, level);
  return exp == nullptr ? 0 : *exp;
}

int GameTables::energySeconds(int usedToday) const {
  for (const PowerStep& step : power_) {
    if (step.useCount == usedToday) return step.seconds;
  }
  return power_.empty() ? 0 : power_.back().seconds;
}

}  // namespace server
