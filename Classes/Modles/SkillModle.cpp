/*
 * Runs the skill rules of one side of a battle on top of the "Skill" table. Init builds the map
 * from fruit to skills and starts the cooldown timer. When a group clears, hasSkillCreate decides
 * whether a skill appears and getCreateSkillId then picks which one, with a roll of its own. Using
 * a skill goes through isSkillInICD, which enters it in cooldowns_ and may set publicLock_; update
 * advances the entries and releases both. The remaining methods read rows, walk skill families by
 * group and level, and keep per-skill flags in the stored settings.
 */
#include "Classes/Modles/SkillModle.h"

#include <algorithm>
#include <array>

#include "Classes/Modles/PetModle.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Systems/RandomSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Files/UserDefault.h"
#include "Engine/Scene/Director.h"

namespace kz {

namespace {

// The talent that changes the chance of creating skills.
constexpr int kCreationTalent = 7;
constexpr int kCreationStream = 3;
constexpr int kFullChance = 100;
constexpr const char* kFirstLoadKey = "SkillFirstLoad";

// The functional columns with the first of their three parameters.
struct FunctionalColumn {
  const char* functional;
  int firstParam;
};
// Functional1 owns Param1 to Param3, Functional2 Param4 to Param6 and Functional3 Param7 to
// Param9; the numbers count from 1.
constexpr std::array<FunctionalColumn, 3> kFunctionalColumns = {
    {{"Functional1", 1}, {"Functional2", 4}, {"Functional3", 7}}};
constexpr int kParamsPerFunctional = 3;
constexpr std::array<const char*, 9> kParamColumns = {"Param1", "Param2", "Param3", "Param4", "Param5",
                                                      "Param6", "Param7", "Param8", "Param9"};

engine::Scheduler& scheduler() { return *engine::Director::getInstance()->getScheduler(); }

int roll() {
  return RandomSystem::sharedRandomSystem()->randoms[kCreationStream]->generateIndex(kFullChance);
}

std::string idKey(int id) { return BaseModle::idToStringKey(id); }

// The id of every row whose "Trigger" is a fruit, in table order.
std::vector<int> triggerableSkills() {
  std::vector<int> ids;
  forEachRow(DataTable::kSkill, [&ids](DictionaryData& row) {
    if (row.getInt("Trigger") > 0) ids.push_back(row.getInt("Id"));
  });
  return ids;
}

}  // namespace

bool SkillModle::init() {
  if (!BaseModle::init()) return false;
  publicLock_ = false;
  buildSkillTriggerMap();
  startSkillCD();
  return true;
}

// ---- Cooldowns

void SkillModle::startSkillCD() {
  scheduler().schedule(this, engine::UpdateSelector(&SkillModle::update), kCooldownTick);
}

// Freezes the cooldowns without emptying them: cooling skills stay refused until startSkillCD lets
// time run again or clearSkillCD drops them.
void SkillModle::StopSkillCD() { scheduler().unschedule(this, engine::UpdateSelector(&SkillModle::update)); }

void SkillModle::clearSkillCD() {
  cooldowns_.clear();
  // Only a cooling skill could lift the lock; with none left it would hold every skill back for good.
  publicLock_ = false;
}

// Entries hold the seconds elapsed since use and count upwards. An entry goes once it exceeds the
// skill's ICD, so a skill with an ICD of 0 is free again after the first tick.
void SkillModle::update(float dt) {
  for (auto skill = cooldowns_.begin(); skill != cooldowns_.end();) {
    skill->second += dt;
    const float pcd = getPCD(skill->first);
    if (pcd > 0 && skill->second > pcd) publicLock_ = false;
    // erase returns the following entry, so the loop must not advance again after a removal.
    skill = skill->second > getICD(skill->first) ? cooldowns_.erase(skill) : std::next(skill);
  }
  // Covers a PCD longer than the ICD: with PCD 5 and ICD 3 the entry is gone after 3 seconds and
  // could no longer lift the lock itself.
  if (cooldowns_.empty()) publicLock_ = false;
}

// Claims the skill as well as testing it, so call it only when a true result will be followed by
// the use. A second call straight afterwards returns false.
bool SkillModle::isSkillInICD(int skillId) {
  if (publicLock_ || cooldowns_.count(skillId)) return false;
  cooldowns_[skillId] = 0;
  if (getPCD(skillId) > 0) publicLock_ = true;
  return true;
}

float SkillModle::getCDTime(int skillId) const {
  const auto cooling = cooldowns_.find(skillId);
  // With an ICD of 8 and 2.5 seconds elapsed, 5.5 remain. The public lock is not included, so 0
  // does not by itself mean that the skill can be used.
  return cooling == cooldowns_.end() ? 0 : getICD(skillId) - cooling->second;
}

// ---- Trigger map and creation

void SkillModle::buildSkillTriggerMap() {
  // Adds to the map without emptying it. Call clearSkillTriggerMap before a rebuild, or a skill
  // with a chance of 30 would be counted as 60.
  forEachRow(DataTable::kSkill, [this](DictionaryData& row) {
    const int fruit = row.getInt("Trigger");
    if (fruit > 0) triggers_[fruit].push_back(row.getInt("Id"));
  });
}

// Adds one skill under its own fruit; an id without a row, or one whose "Trigger" is not positive,
// changes nothing. After clearSkillTriggerMap, calls to this can build a map of chosen skills
// only.
void SkillModle::setSkillTriggerMap(int skillId) {
  forEachRow(DataTable::kSkill, [this, skillId](DictionaryData& row) {
    const int fruit = row.getInt("Trigger");
    if (row.getInt("Id") == skillId && fruit > 0) triggers_[fruit].push_back(skillId);
  });
}

int SkillModle::getSkillProbability(int skillId, bool isPlayer) const {
  // The talent is applied to each skill separately, before any summing, so percentage changes are
  // truncated per skill.
  return PetModle::withTalent(column(skillId, "Probability"), kCreationTalent, isPlayer);
}

int SkillModle::getAllSkillProbability(int fruitId, bool isPlayer) const {
  const auto skills = triggers_.find(fruitId);
  if (skills == triggers_.end()) return 0;
  int sum = 0;
  for (int skill : skills->second) sum += getSkillProbability(skill, isPlayer);
  // Chances of 40, 50 and 30 sum to 120 and are returned as 100.
  return std::min(sum, kFullChance);
}

bool SkillModle::hasSkillCreate(int fruitId, bool isPlayer) const {
  const int chance = getAllSkillProbability(fruitId, isPlayer);
  // The roll is made even when the chance is 0, so each call takes a number from the stream.
  const int drawn = roll();
  engine::log(" THE TIME ret     is      %d", drawn);
  engine::log(" THE ALLskillProbability      is     %d", chance);
  // Strictly less: at a chance of 30 a draw of 29 creates a skill and a draw of 30 does not.
  return drawn < chance;
}

// Assumes that a skill is to be created and only chooses among the fruit's skills; it does not
// repeat the test of hasSkillCreate.
int SkillModle::getCreateSkillId(int fruitId, bool isPlayer) const {
  const auto found = triggers_.find(fruitId);
  if (found == triggers_.end() || found->second.empty()) return 0;
  const std::vector<int>& skills = found->second;
  const double total = getAllSkillProbability(fruitId, isPlayer);
  const int drawn = roll();
  engine::log(" THE_TIME    SSSS SS   is      %d", drawn);
  // The running sum is truncated after every step, so later skills may never be reached. Without any chance
  // in total no weight is computed and the last skill stands.
  int sum = 0;
  for (int skill : skills) {
    // Scales each chance to its share of the total. Chances of 30 and 10 become 75 and 25, so the
    // running sums are 75 and 100 and a draw of 80 picks the second skill.
    const double weight = total > 0 ? getSkillProbability(skill, isPlayer) / total * kFullChance : 0;
    sum = static_cast<int>(sum + weight);
    if (drawn < sum) return skill;
  }
  // Catches draws beyond the last sum: three skills of 10 each give sums of 33, 66 and 99, so a
  // draw of 99 matches none of them.
  return skills.back();
}

// ---- Functionals

SkillModle::Functionals SkillModle::getSkillFunctinals(int skillId) const {
  Functionals functionals;
  // Columns with the same id are joined: if Functional1 and Functional3 both hold 5, key 5 gets
  // six parameters. The map sorts by id, so use getSequenceSkillFunctinals where column order
  // matters.
  for (auto& [id, params] : getSequenceSkillFunctinals(skillId)) {
    std::vector<int>& list = functionals[id];
    list.insert(list.end(), params.begin(), params.end());
  }
  return functionals;
}

std::vector<std::pair<int, std::vector<int>>> SkillModle::getSequenceSkillFunctinals(int skillId) const {
  std::vector<std::pair<int, std::vector<int>>> functionals;
  for (const FunctionalColumn& functional : kFunctionalColumns) {
    const int id = column(skillId, functional.functional);
    // 0 marks an unused column, whose parameters are skipped with it.
    if (id == 0) continue;
    std::vector<int> params;
    for (int n = functional.firstParam; n < functional.firstParam + kParamsPerFunctional; ++n) {
      // Parameters are read here as integers, while getSkillParam reads the same columns as reals.
      params.push_back(column(skillId, kParamColumns[n - 1]));
    }
    functionals.emplace_back(id, std::move(params));
  }
  return functionals;
}

// ---- Skill lists and levels

std::vector<int> SkillModle::getCanseeSkill(const std::vector<int>& skills) const {
  std::vector<int> groups;
  for (int skill : skills) groups.push_back(getSkillgrounpID(skill));
  // Sorting a copy leaves the caller's list in its own order.
  std::vector<int> seen = skills;
  sortBySequence(seen);
  std::vector<int> others;
  forEachRow(DataTable::kSkill, [&](DictionaryData& row) {
    // The list passed here holds family ids, not skill ids, and the call is true when the family
    // is absent. A family known at level 3 therefore does not show its level 1 again.
    if (row.getInt("Level") == 1 && isInUsedskill(groups, row.getInt("GroupId"))) {
      others.push_back(row.getInt("Id"));
    }
  });
  sortBySequence(others);
  seen.insert(seen.end(), others.begin(), others.end());
  return seen;
}

void SkillModle::sortBySequence(std::vector<int>& skills) const {
  // An exchange sort: equal sequences are never swapped, so the order of ties is this sort's own.
  for (size_t i = 0; i < skills.size(); ++i) {
    // Ties can be reordered: skills 11, 12, 13 with sequences 2, 2, 1 come out as 13, 12, 11. A
    // stable sort would give 13, 11, 12 and change the order callers get.
    for (size_t j = i + 1; j < skills.size(); ++j) {
      if (getSequence(skills[j]) < getSequence(skills[i])) std::swap(skills[i], skills[j]);
    }
  }
}

bool SkillModle::isInUsedskill(const std::vector<int>& skills, int groupId) const {
  return std::find(skills.begin(), skills.end(), groupId) == skills.end();
}

int SkillModle::getNewSkillID(int skillId) const { return levelInFamily(skillId, 1); }

int SkillModle::getOldSkillID(int skillId) const {
  // Level 1 has no predecessor, so the search for a level 0 row is skipped.
  return getSkillLevel(skillId) == 1 ? 0 : levelInFamily(skillId, -1);
}

int SkillModle::levelInFamily(int skillId, int step) const {
  const DictionaryData* skill = getSkillData(skillId);
  if (!skill) return 0;
  const int group = skill->getInt("GroupId");
  const int level = skill->getInt("Level") + step;
  // From level 2 of family 4, a step of 1 looks for level 3 of family 4 and a step of -1 for level
  // 1.
  const DictionaryData* found = findRow(DataTable::kSkill, [group, level](DictionaryData& row) {
    return row.getInt("GroupId") == group && row.getInt("Level") == level;
  });
  return found ? found->getInt("Id") : 0;
}

// ---- Rows and texts

DictionaryData* SkillModle::getSkillData(int skillId) const { return tableRow(DataTable::kSkill, skillId); }

std::string SkillModle::getSkillName(int skillId) const { return localised(skillId, "Name"); }
std::string SkillModle::getSkillDesc(int skillId) const { return localised(skillId, "Desc"); }
std::string SkillModle::getSkillRes(int skillId) const { return localised(skillId, "TowerRes"); }
std::string SkillModle::getFrame(int skillId) const { return rowText(DataTable::kSkill, skillId, "Frame"); }
std::string SkillModle::getPictureId(int skillId) const { return rowText(DataTable::kSkill, skillId, "Res"); }

float SkillModle::getSkillParam(int skillId, int n) const {
  // Keeps n - 1 inside the nine column names.
  if (n < 1 || n > static_cast<int>(kParamColumns.size())) return 0;
  return rowFloat(DataTable::kSkill, skillId, kParamColumns[n - 1]);
}

int SkillModle::column(int skillId, const char* name) const {
  return rowInt(DataTable::kSkill, skillId, name);
}

std::string SkillModle::localised(int skillId, const char* name) const {
  // The column holds a text key, which is looked up in the localised strings.
  return LocalizeSystem::sharedLocalizeSystem()->getString(rowText(DataTable::kSkill, skillId, name));
}

DictionaryData* SkillModle::getSkillBook(int bookId) const { return tableRow(DataTable::kSkillBook, bookId); }

int SkillModle::getSkillBookNeedMoney(int bookId) const {
  return rowInt(DataTable::kSkillBook, bookId, "Money");
}

int SkillModle::getSkillBookNeedMoneyType(int bookId) const {
  return rowInt(DataTable::kSkillBook, bookId, "MoneyType");
}

std::string SkillModle::getSkillBookIdMessage(int bookId) const {
  return LocalizeSystem::sharedLocalizeSystem()->getString(rowText(DataTable::kSkillBook, bookId, "Res"));
}

// ---- Stored first-load flags

void SkillModle::getFirstSkillLoad() {
  engine::UserDefault& settings = engine::UserDefault::shared();
  // The marker makes this a one-time setup: later calls find it set and leave the skills' flags as
  // they are, so changes made since then survive.
  if (!settings.getBoolForKey(kFirstLoadKey)) {
    settings.setBoolForKey(kFirstLoadKey, true);
    for (int id : triggerableSkills()) settings.setBoolForKey(idKey(id), false);
  }
  settings.flush();
}

void SkillModle::getSkillUsed() {
  engine::UserDefault& settings = engine::UserDefault::shared();
  // Call after getFirstSkillLoad, which gives the flags their first values. The copy does not
  // follow later changes in the settings until this runs again.
  for (int id : triggerableSkills()) firstLoad_[id] = settings.getBoolForKey(idKey(id));
}

}  // namespace kz
