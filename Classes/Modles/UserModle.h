#pragma once
// The player's record on the device: identity, level and money, energy and its restore timer, item slots,
// skill books and skills, the pet and its talent, the fruit kinds of the coming battle, the tower counters
// and the ladder values. The server's replies fill it (the network client writes the plain fields directly);
// screens and the board read and change it through the operations below. Every change a screen must show is
// posted as kMsgUserInfoChanged with the record as sender; operations named set change without posting.
// Owned by the model registry.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ItemSlotData.h"
#include "Classes/Modles/ModleSlot.h"

class CCMessage;

namespace engine {
class Array;
}

namespace kz {

enum MoneyType : int { kMoneyTypeGold = 0, kMoneyTypeCrystal = 1 };

// The kinds of reward record ({"Type", "Value", "Number"}).
enum RewardType : int {
  kRewardExp = 1,
  kRewardMoney = 2,  // Value is the money kind
  kRewardSkillBook = 3,
  kRewardSkill = 4,  // learns skill Value
  kRewardEnergy = 6,
  kRewardGold = 200,
  kRewardCrystal = 201,
};

// Fruit kinds of a battle unless a caller asks for another number.
inline constexpr int kUserFruitCount = 6;

class UserModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kUser;
  static constexpr int kItemSlotCount = 3;
  static constexpr int kMaxEnergy = 5;

  bool init() override;
  bool registerMessages() override { return true; }
  // The level-up display is forgotten and the energy timer stops.
  void resetAccountData() override;

  // Every fruit kind of the "Fruit" table, by "UnlockLevel" and then by "Id".
  void getAllfruitS();
  int getUserData() { return 0; }

  // Money and energy.
  int getMoney(int kind) const;
  void setMoney(int kind, int value);
  void updateGold(int value);
  void updateCrystal(int value);
  void updateEnergy(int value);
  void addGold(int delta);
  void addCrystal(int delta);
  void addEnergy(int delta);
  // Also kept in client-data slot 3.
  void setusecrystal(bool on);

  // Game modes opened by level or tower floor, and the splash that announces one.
  bool isPvpEnable() const;
  bool isLadderEnable() const;
  void checkUnlockGameModeByLevel(int newLevel);
  void checkUnlockGameModeByUnlockFloor(int newUnlockedFloor);
  // 1 PvP, 2 ladder, 0 none; a kind other than 0 is posted as kMsgPlayUnlockGameModeSplash.
  void setNeedTipUnlockModleType(int kind);

  // Item slots 0 to 2. Another index is logged and changes nothing; the getter then gives an empty slot.
  ItemSlotData getUserItemSlotData(int index) const;
  // The uses become the item's "BuyCount" (none for item 0); not paid.
  void setSlotItem(int index, int itemId);
  void setSlotItem(int index, int itemId, int uses);
  void decreaseSlotItem(int index, int n);
  void paySlotItem(int index);
  void cleanItemSlot();
  int getEmptySlotIndex() const;
  int getSlotIndexOfItem(int itemId) const;

  // Carried skills: the ones taken into battle.
  void setCarrySkillID(int skillId) { carrySkills_.push_back(skillId); }
  void changeCarrySkillID(int newId, int oldId);
  void clearCarrySkillId() { carrySkills_.clear(); }
  const std::vector<int>& getCarrySkillID() const { return carrySkills_; }
  // Used skills: every skill learned, without repeats.
  void setusedskillId(int skillId);
  bool isInUsedSkillID(int skillId) const;
  void changeUsedSkillId(int newId, int oldId);
  void clearusedSkillId() { usedSkills_.clear(); }
  const std::vector<int>& getuesdSkillID() const { return usedSkills_; }
  // What the skill screens show for the learned skills.
  std::vector<int> getCanSeeSkillID() const;

  // Skill books.
  void setSkillBook(int bookId, int count) { skillBooks_[bookId] = count; }
  // Held at the ends of an int.
  void increaseSkillbook(int bookId, int n);
  int getSkillBookNum(int bookId) const;
  bool hasSkillbookNum(int bookId, int n) const;
  bool decreaseSkillbook(int bookId, int n);
  void clearSkillBook() { skillBooks_.clear(); }

  // Skill prices, after the server has accepted the learning or the level-up.
  void learnSkill(int skillId);
  int skillNeedMoney(int skillId);
  // 4 when the next level can be paid for with the money and books held, else 0.
  int CanLevelUpOrNot(int skillId);
  // The crystal a level-up costs when missing books and gold are bought with crystal.
  int skillNeedCrystal(int skillId);
  // Pays the level reached; returns the crystal taken.
  int changeSkillByupdate(int skillId, int nextSkillId);

  // The pet, and its talent from the data tables.
  void setCurrentPetId(int petId);
  // A value of the talent list, 0 past its end.
  int getTalentValue(size_t index) const { return index < talentList.size() ? talentList[index] : 0; }

  // The fruit kinds of a battle.
  void setgameFruitIds(int n);
  void setGameFruitIdsByAI();
  // Element 0 is the count, then the ids (then padding); a list that gives no id keeps the kinds as they are.
  void changeGameFruitByServer(const std::vector<int>& list);
  std::vector<int> getUseableFruitIds(int n = kUserFruitCount) const;

  // Free tower games, restored one every "RestoreNeedTime" seconds up to "PveFreeGameCount".
  int getPveFreeTimes();
  bool isPveFreeTimesFull();
  int getPveFreeTimesRestoreTimeBetweenNow() const;
  void decreasePveBattleTimes();

  // Energy, restored up to kMaxEnergy by a timer whose interval the "Power" rows give.
  int getEnergyRestoreTimes() const;
  void setNextRestoreEnergyTime(int seconds);
  void startEnergyRestoreSchedule();
  void stopEnergyRestoreSchedule();
  void updateEnergyRestore(float elapsed);
  void checkEnergyRestoreUpdate();
  void useEnergy();
  int getEnergyUpdateLeftTime() const;

  // The player's place and score in the other rank lists, by list kind; 0 for a kind not held.
  int getOtherRank(int kind) const;
  void setOtherRank(int rank, int kind) { otherRanks_[kind] = rank; }
  double getOtherRankScore(int kind) const;
  void setOtherRankScore(double score, int kind) { otherRankScores_[kind] = score; }

  // The scene after login: the daily-login scene when a day is due, else the main scene.
  void TodoshowDayLoginOrNot();
  void ShowRanklayer();
  bool isCreatedRole() const { return !name.empty(); }

  // Applies reward records ({"Type", "Value", "Number"}); posts one change, also for none.
  void parseRewards(engine::Array* rewards);

  // The login data kept in the stored settings, encoded with the device id as key. A device id that is no
  // AES key saves nothing and fetches nothing.
  static std::string encodeLoginData(const std::string& text, const std::string& key);
  static std::string decodeLoginData(const std::string& text, const std::string& key);
  void saveLoginData(const std::string& user, const std::string& password);
  bool fetchLoginData(std::string& user, std::string& password);
  bool haveLoginData();

  // Copies "UserId", "Name", "Exp", "Level" and "Money" from a dictionary payload, each when present.
  void onUpdateUserInfo(CCMessage* message);

  // The record; the network client and the screens read and write these directly.
  int talentId = 1;
  std::vector<int>
      talentList;        // Func1Type, Func1ValueType, Func1Value, Func2Type, Func2ValueType, Func2Value
  int levelUpState = 0;  // 0 nothing pending, 1 a battle result is shown, 2 a level-up waits for it
  bool useCrystal = false;
  std::vector<int> gameFruitIds;
  std::vector<int> allFruitIds;
  uint64_t userId = 0;
  std::string accountId;  // the login server's account, distinct from userId
  std::string name;
  int headId = 0;
  int level = 1;
  int exp = 0;
  int gold = 0;
  int crystal = 0;
  int score = 0;
  int rank = 0;
  int energy = 0;
  int energyUsedToday = 0;
  int energyRestoreSeconds = 0;  // the restore interval of the running period
  int ladderCount = 0;           // ladder tries left
  int raceLevel = 0;             // the bracket level last reached
  int currentFloor = 1;
  int lastPlayedFloor = 0;
  int unlockedFloor = 1;
  int pveFreeTimes = 0;
  int pveRestoreDelay = 0;  // seconds to the next free game, counted from pveRestoreStamp
  int pveRestoreStamp = 0;
  int pvePayTimes = 0;
  int continueFloor = 0;  // the floor of a running tower challenge, 0 when none
  int pvpWinStreak = 0;
  int ladderContinueLevel = 0;
  float fightStrength = 0;
  int dayLoginIndex = 0;  // 1 to 7: the daily-login day to show
  int energySecondsCounted = 0;
  bool energyTimerOn = false;
  int energyClock = 0;  // wall-clock seconds at which the running restore period started
  int unlockTip = 0;
  int currentPetId = 1;
  int loginCount = 0;

 private:
  bool slotInRange(int index, const char* message) const;
  // The first slot holding the item (0: the first empty one), else -1.
  int findSlot(int itemId) const;
  void postChanged();
  // The gold still missing for a price, bought with crystal; nothing when the rate is no divisor.
  static int shortfallCrystal(int missingGold);

  std::vector<ItemSlotData> itemSlots_;
  std::map<int, int> skillBooks_;
  std::vector<int> carrySkills_;
  std::vector<int> usedSkills_;
  std::map<int, int> otherRanks_;
  std::map<int, double> otherRankScores_;
};

}  // namespace kz
