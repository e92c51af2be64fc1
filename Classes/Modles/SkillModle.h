#pragma once
// The skills: reader of the "Skill" and "SkillBook" tables, and the small engine behind skills in a battle.
// A skill is created on the board when a group of its trigger fruit clears and a roll against its chance
// succeeds; once used it cools down, and a skill with a public cooldown holds back every skill of its side
// for that long. Two instances, both owned by the model registry: the player's and the computer opponent's,
// each with its own trigger map, cooldowns and 0.1 s cooldown timer.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

class SkillModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kSkill;
  static constexpr float kCooldownTick = 0.1f;
  // FunctionalId -> the parameters of every column that carries it, three per column.
  using Functionals = std::map<int, std::vector<int>>;

  bool init() override;
  // The cooldown tick.
  void update(float dt) override;
  void startSkillCD();
  void StopSkillCD();
  // Empties the cooldowns, and with them the public-cooldown lock.
  void clearSkillCD();

  // The skills a fruit's groups can create, in the order added (a skill added twice counts twice).
  void buildSkillTriggerMap();
  void clearSkillTriggerMap() { triggers_.clear(); }
  void setSkillTriggerMap(int skillId);
  const std::map<int, std::vector<int>>& getSkillTriggerMap() const { return triggers_; }

  // The chance in percent, with the pet's talent on the side asked for.
  int getSkillProbability(int skillId, bool isPlayer) const;
  // The fruit's chances summed, at most 100; 0 for a fruit that creates no skill.
  int getAllSkillProbability(int fruitId, bool isPlayer) const;
  // Rolls (stream 3 of the main random system) whether a group of the fruit creates a skill.
  bool hasSkillCreate(int fruitId, bool isPlayer) const;
  // Rolls which skill; 0 for a fruit that creates none.
  int getCreateSkillId(int fruitId, bool isPlayer) const;
  void addSkillCreateMap(int skillId) { onBoard_[skillId] = 1; }
  void removeSkillCreateMap(int skillId) { onBoard_[skillId] = 0; }

  // True when the skill may be used now, and then its cooldown has started.
  bool isSkillInICD(int skillId);
  // Seconds of the skill's own cooldown still to run; 0 when it is not cooling down.
  float getCDTime(int skillId) const;
  bool isPublicCDLocked() const { return publicLock_; }

  Functionals getSkillFunctinals(int skillId) const;
  // The same pairs, one per non-zero column, in column order.
  std::vector<std::pair<int, std::vector<int>>> getSequenceSkillFunctinals(int skillId) const;

  // The learned skills by "Sequence", then the first level of every other family by "Sequence".
  std::vector<int> getCanseeSkill(const std::vector<int>& skills) const;
  void sortBySequence(std::vector<int>& skills) const;
  // True when no skill of the family is in the list.
  bool isInUsedskill(const std::vector<int>& skills, int groupId) const;
  // The next and the previous level of the skill's family; 0 when there is none or the id has no row.
  int getNewSkillID(int skillId) const;
  int getOldSkillID(int skillId) const;

  DictionaryData* getSkillData(int skillId) const;
  // Localised texts of "Name", "Desc" and "TowerRes".
  std::string getSkillName(int skillId) const;
  std::string getSkillDesc(int skillId) const;
  std::string getSkillRes(int skillId) const;
  std::string getFrame(int skillId) const;
  std::string getPictureId(int skillId) const;

  // One column each; an id without a row reads as 0.
  int getFruitID(int skillId) const { return column(skillId, "Trigger"); }
  float getICD(int skillId) const { return static_cast<float>(column(skillId, "ICD")); }
  float getPCD(int skillId) const { return static_cast<float>(column(skillId, "PCD")); }
  float getSkillContinueTime(int skillId) const { return static_cast<float>(column(skillId, "Time")); }
  int getFunctionalId(int skillId) const { return column(skillId, "Functional"); }
  int getFunctionalId1(int skillId) const { return column(skillId, "Functional1"); }
  int getFunctionalId2(int skillId) const { return column(skillId, "Functional2"); }
  int getFunctionalId3(int skillId) const { return column(skillId, "Functional3"); }
  // Parameter 1 to 9.
  float getSkillParam(int skillId, int n) const;
  float getSkillParam1(int skillId) const { return getSkillParam(skillId, 1); }
  float getSkillParam2(int skillId) const { return getSkillParam(skillId, 2); }
  float getSkillParam3(int skillId) const { return getSkillParam(skillId, 3); }
  float getSkillParam4(int skillId) const { return getSkillParam(skillId, 4); }
  float getSkillParam5(int skillId) const { return getSkillParam(skillId, 5); }
  float getSkillParam6(int skillId) const { return getSkillParam(skillId, 6); }
  float getSkillParam7(int skillId) const { return getSkillParam(skillId, 7); }
  float getSkillParam8(int skillId) const { return getSkillParam(skillId, 8); }
  float getSkillParam9(int skillId) const { return getSkillParam(skillId, 9); }
  int getEffectId(int skillId) const { return column(skillId, "Effect"); }
  int getTargetId(int skillId) const { return column(skillId, "Target"); }
  int getWrapId(int skillId) const { return column(skillId, "WrapId"); }
  int getNeutralizeSkillId(int skillId) const { return column(skillId, "Neutralize"); }
  int getSequence(int skillId) const { return column(skillId, "Sequence"); }
  int getSkillgrounpID(int skillId) const { return column(skillId, "GroupId"); }
  int getSkillLevel(int skillId) const { return column(skillId, "Level"); }
  int getSkillRequireLevel(int skillId) const { return column(skillId, "RequireLevel"); }
  int getSkillNeedSkillBookId(int skillId) const { return column(skillId, "NeedSkillBookId"); }
  int getSkillNeedSkillBookCount(int skillId) const { return column(skillId, "NeedSkillBookCount"); }
  int getSkillNeedMoney(int skillId) const { return column(skillId, "NeedMoney"); }
  int getSkillNeedMoneyType(int skillId) const { return column(skillId, "NeedMoneyType"); }
  int getSkillSound(int skillId) const { return column(skillId, "Sound"); }

  // Skill books: the row, its price and money kind (0 without a row), and its localised name.
  DictionaryData* getSkillBook(int bookId) const;
  DictionaryData* getSkillBookData(int bookId) const { return getSkillBook(bookId); }
  int getSkillBookNeedMoney(int bookId) const;
  int getSkillBookNeedMoneyType(int bookId) const;
  std::string getSkillBookIdMessage(int bookId) const;

  float getFunctionalContinueTime(int = 0) const { return kFunctionalContinueTime; }
  // A flag per triggerable skill in the stored settings, and their copy here.
  void getFirstSkillLoad();
  void getSkillUsed();
  const std::map<int, bool>& getFirstLoadFlags() const { return firstLoad_; }

 private:
  static constexpr float kFunctionalContinueTime = 5.0f;

  int column(int skillId, const char* name) const;
  std::string localised(int skillId, const char* name) const;
  // The first row of the skill's family whose level is the skill's own plus `step`; 0 when none.
  int levelInFamily(int skillId, int step) const;

  bool publicLock_ = false;
  std::map<int, std::vector<int>> triggers_;
  std::map<int, float> cooldowns_;
  std::map<int, int> onBoard_;
  std::map<int, bool> firstLoad_;
};

}  // namespace kz
