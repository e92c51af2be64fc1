#include "Classes/Modles/UserModle.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "Classes/Config/DataFactory.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/LoginDataCodec.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/SaturatedSum.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/UserDefault.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr const char* kUserNameKey = "Username";
constexpr const char* kPasswordKey = "Password";
constexpr int kUnlockPvp = 1;
constexpr int kUnlockLadder = 2;
constexpr int kLastLoginDay = 7;
// The talent list, in the order the talent's columns are kept.
constexpr const char* kTalentColumns[] = {"Func1Type", "Func1ValueType", "Func1Value",
                                          "Func2Type", "Func2ValueType", "Func2Value"};

DataFactory& data() { return *DataFactory::sharedDataFactory(); }

int global(const char* key) { return data().getDictData(DataTable::kGlobal)->getInt(key); }

int pveSetting(const char* key) { return data().getDictData(DataTable::kPve)->getInt(key); }

int skillColumn(int skillId, const char* column) {
  return data().getRowInt(DataTable::kSkill, skillId, column);
}

int now() { return static_cast<int>(engine::Clock::wallSeconds()); }

engine::Scheduler& scheduler() { return *engine::Director::getInstance()->getScheduler(); }

void replaceAll(std::vector<int>& list, int newId, int oldId) {
  std::replace(list.begin(), list.end(), oldId, newId);
}

// What a level-up asks of the player: the next level's gold price and the books it needs.
struct LevelUpPrice {
  int gold;
  int bookId;
  int bookCount;
};

LevelUpPrice levelUpPrice(int nextSkillId) {
  return {skillColumn(nextSkillId, "NeedMoney"), skillColumn(nextSkillId, "NeedSkillBookId"),
          skillColumn(nextSkillId, "NeedSkillBookCount")};
}

const SkillModle* skillModle() { return ModleFactory::shardModleFactory()->modle<SkillModle>(); }

// The next level of a skill, 0 when there is none or no skill model.
int nextSkill(int skillId) {
  const SkillModle* skills = skillModle();
  return skills ? skills->getNewSkillID(skillId) : 0;
}

// The device id keys the stored login data; empty when the device gives none.
std::string deviceId() { return InterfaceAndroid::getInstance()->getMacAddress().value_or(""); }

int bookPrice(int bookId) { return data().getRowInt(DataTable::kSkillBook, bookId, "Money"); }

}  // namespace

bool UserModle::init() {
  BaseModle::init();
  getAllfruitS();
  itemSlots_.assign(kItemSlotCount, ItemSlotData{});
  talentList.clear();
  usedSkills_.clear();
  return true;
}

void UserModle::resetAccountData() {
  levelUpState = 0;
  stopEnergyRestoreSchedule();
}

void UserModle::getAllfruitS() {
  const DictionaryData* fruits = data().getDictData(DataTable::kFruit);
  std::vector<std::pair<int, int>> levelAndId;
  for (int i = 0; const DictionaryData* row = fruits->getDictionaryDataByKeyIndex(i); ++i) {
    levelAndId.emplace_back(row->getInt("UnlockLevel"), row->getInt("Id"));
  }
  std::sort(levelAndId.begin(), levelAndId.end());
  allFruitIds.clear();
  for (const auto& [unlockLevel, id] : levelAndId) allFruitIds.push_back(id);
  engine::log("get Fruit Message");
}

// ---- Money and energy

int UserModle::getMoney(int kind) const {
  if (kind == kMoneyTypeGold) return gold;
  if (kind == kMoneyTypeCrystal) return crystal;
  return 0;
}

void UserModle::setMoney(int kind, int value) {
  if (kind == kMoneyTypeGold) gold = value;
  if (kind == kMoneyTypeCrystal) crystal = value;
}

void UserModle::updateGold(int value) {
  gold = value;
  postChanged();
}

void UserModle::updateCrystal(int value) {
  crystal = value;
  postChanged();
}

void UserModle::updateEnergy(int value) {
  energy = value;
  postChanged();
}

void UserModle::increaseSkillbook(int bookId, int n) {
  skillBooks_[bookId] = saturatedSum(skillBooks_[bookId], n);
}

void UserModle::addGold(int delta) { updateGold(saturatedSum(gold, delta)); }

void UserModle::addCrystal(int delta) { updateCrystal(saturatedSum(crystal, delta)); }

void UserModle::addEnergy(int delta) { updateEnergy(saturatedSum(energy, delta)); }

void UserModle::setusecrystal(bool on) {
  useCrystal = on;
  if (auto* clientData = ModleFactory::shardModleFactory()->modle<ClientDataModle>()) {
    clientData->changeClientData(kClientDataUseCrystal, on ? 1 : 0);
  }
}

void UserModle::postChanged() {
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUserInfoChanged, this, nullptr);
}

// ---- Unlocks

bool UserModle::isPvpEnable() const {
  return global("UnlockPvpReqFloor") < unlockedFloor || level >= global("UnlockPvpReqLevel");
}

bool UserModle::isLadderEnable() const {
  return global("UnlockRaceReqFloor") < unlockedFloor || level >= global("UnlockRaceReqLevel");
}

void UserModle::checkUnlockGameModeByLevel(int newLevel) {
  // The floors may have opened the mode already; then there is nothing to announce.
  if (newLevel == global("UnlockPvpReqLevel")) {
    if (global("UnlockPvpReqFloor") >= unlockedFloor) setNeedTipUnlockModleType(kUnlockPvp);
  } else if (newLevel == global("UnlockRaceReqLevel")) {
    if (global("UnlockRaceReqFloor") >= unlockedFloor) setNeedTipUnlockModleType(kUnlockLadder);
  }
}

void UserModle::checkUnlockGameModeByUnlockFloor(int newUnlockedFloor) {
  if (newUnlockedFloor == global("UnlockPvpReqFloor") + 1) {
    if (level < global("UnlockPvpReqLevel")) setNeedTipUnlockModleType(kUnlockPvp);
  } else if (newUnlockedFloor == global("UnlockRaceReqFloor") + 1) {
    if (level < global("UnlockRaceReqLevel")) setNeedTipUnlockModleType(kUnlockLadder);
  }
}

void UserModle::setNeedTipUnlockModleType(int kind) {
  unlockTip = kind;
  if (kind == 0) return;
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayUnlockGameModeSplash, bus->getBusObject(), bus->getBusObject(),
                               engine::Integer::create(kind));
}

// ---- Item slots

bool UserModle::slotInRange(int index, const char* message) const {
  return ENGINE_ASSERT(index >= 0 && index < kItemSlotCount, message);
}

ItemSlotData UserModle::getUserItemSlotData(int index) const {
  if (!slotInRange(index, "getUserItemSlotData out bound")) return {};
  return itemSlots_[index];
}

void UserModle::setSlotItem(int index, int itemId) {
  setSlotItem(index, itemId, data().getRowInt(DataTable::kItem, itemId, "BuyCount"));
}

void UserModle::setSlotItem(int index, int itemId, int uses) {
  if (!slotInRange(index, "setSlotItem idx not in range")) return;
  itemSlots_[index] = {itemId, itemId == 0 ? 0 : uses, false};
}

void UserModle::decreaseSlotItem(int index, int n) {
  if (!slotInRange(index, "setSlotItem idx not in range")) return;
  ItemSlotData& slot = itemSlots_[index];
  // The uses may be the server's, at either end of an int.
  slot.useCount = saturatedSum(slot.useCount, -int64_t{n});
  if (slot.useCount <= 0) {
    slot.useCount = 0;
    slot.paid = false;
  }
}

void UserModle::paySlotItem(int index) {
  if (!slotInRange(index, "setSlotItem idx not in range")) return;
  itemSlots_[index].paid = true;
}

void UserModle::cleanItemSlot() { std::fill(itemSlots_.begin(), itemSlots_.end(), ItemSlotData{}); }

int UserModle::findSlot(int itemId) const {
  for (int i = 0; i < static_cast<int>(itemSlots_.size()); ++i) {
    if (itemSlots_[i].itemId == itemId) return i;
  }
  return -1;
}

int UserModle::getEmptySlotIndex() const { return findSlot(0); }

int UserModle::getSlotIndexOfItem(int itemId) const { return itemId == 0 ? -1 : findSlot(itemId); }

// ---- Skills and books

void UserModle::changeCarrySkillID(int newId, int oldId) { replaceAll(carrySkills_, newId, oldId); }

void UserModle::setusedskillId(int skillId) {
  if (!isInUsedSkillID(skillId)) usedSkills_.push_back(skillId);
}

bool UserModle::isInUsedSkillID(int skillId) const {
  engine::log("%d", skillId);
  return std::find(usedSkills_.begin(), usedSkills_.end(), skillId) != usedSkills_.end();
}

void UserModle::changeUsedSkillId(int newId, int oldId) { replaceAll(usedSkills_, newId, oldId); }

std::vector<int> UserModle::getCanSeeSkillID() const {
  const SkillModle* skills = skillModle();
  return skills ? skills->getCanseeSkill(usedSkills_) : std::vector<int>();
}

int UserModle::getSkillBookNum(int bookId) const {
  const auto found = skillBooks_.find(bookId);
  return found == skillBooks_.end() ? 0 : found->second;
}

bool UserModle::hasSkillbookNum(int bookId, int n) const {
  if (n == 0) return true;
  const auto found = skillBooks_.find(bookId);
  return found != skillBooks_.end() && found->second >= n;
}

bool UserModle::decreaseSkillbook(int bookId, int n) {
  const auto found = skillBooks_.find(bookId);
  if (found == skillBooks_.end() || found->second < n) return false;
  found->second -= n;
  return true;
}

void UserModle::learnSkill(int skillId) {
  // The server has accepted the learning; crystal it no longer has stays as it is.
  const int price = skillColumn(skillId, "NeedMoney");
  if (crystal >= price) crystal -= price;
  postChanged();
}

int UserModle::skillNeedMoney(int skillId) {
  nextSkill(skillId);
  return 0;
}

int UserModle::CanLevelUpOrNot(int skillId) {
  const int next = nextSkill(skillId);
  if (next == 0) return 0;
  const int kind = skillColumn(next, "NeedMoneyType") == 0 ? kMoneyTypeGold : kMoneyTypeCrystal;
  if (getMoney(kind) < skillColumn(next, "NeedMoney")) return 0;
  const LevelUpPrice price = levelUpPrice(next);
  engine::log("Need skillBookNum is %d", price.bookCount);
  return hasSkillbookNum(price.bookId, price.bookCount) ? 4 : 0;
}

int UserModle::shortfallCrystal(int missingGold) {
  // A missing or broken rate makes the gold free rather than dividing by it. Even an exact multiple costs
  // one crystal more: the change comes back as gold.
  const int goldPerCrystal = global("OneJewelToGold");
  return goldPerCrystal < 1 ? 0 : missingGold / goldPerCrystal + 1;
}

int UserModle::skillNeedCrystal(int skillId) {
  const int next = nextSkill(skillId);
  if (next == 0) return 0;
  const LevelUpPrice price = levelUpPrice(next);
  const int held = getSkillBookNum(price.bookId);
  const int books = held < price.bookCount ? (price.bookCount - held) * bookPrice(price.bookId) : 0;
  return gold >= price.gold ? books : books + shortfallCrystal(price.gold - gold);
}

int UserModle::changeSkillByupdate(int, int nextSkillId) {
  const LevelUpPrice price = levelUpPrice(nextSkillId);
  const int held = getSkillBookNum(price.bookId);
  int crystalDue = 0;
  if (held < price.bookCount) {
    crystalDue = (price.bookCount - held) * bookPrice(price.bookId);
    setSkillBook(price.bookId, 0);
  } else {
    setSkillBook(price.bookId, held - price.bookCount);
  }
  if (gold >= price.gold) {
    gold -= price.gold;
  } else {
    const int bought = shortfallCrystal(price.gold - gold);
    gold = gold - price.gold + bought * global("OneJewelToGold");
    crystalDue += bought;
  }
  // The server has decided already; crystal the record does not hold is not taken.
  const int taken = crystal >= crystalDue ? crystalDue : 0;
  crystal -= taken;
  postChanged();
  return taken;
}

// ---- Pet

void UserModle::setCurrentPetId(int petId) {
  currentPetId = petId == 0 ? 1 : petId;
  talentId = data().getRowInt(DataTable::kPet, currentPetId, "Talent");
  talentList.clear();
  for (const char* column : kTalentColumns)
    talentList.push_back(data().getRowInt(DataTable::kTalent, talentId, column));
}

// ---- Fruit kinds

void UserModle::setgameFruitIds(int n) {
  const size_t count = std::min(static_cast<size_t>(std::max(n, 0)), allFruitIds.size());
  gameFruitIds.assign(allFruitIds.begin(), allFruitIds.begin() + count);
}

void UserModle::setGameFruitIdsByAI() {
  RandomMT& random = *RandomSystem::sharedRandomSystem()->randoms[9];
  for (int i = static_cast<int>(gameFruitIds.size()); i >= 1; --i) {
    std::swap(gameFruitIds[random.generateIndex(i)], gameFruitIds[i - 1]);
  }
}

void UserModle::changeGameFruitByServer(const std::vector<int>& list) {
  if (!list.empty()) {
    const size_t count = std::min(static_cast<size_t>(std::max(list[0], 0)), list.size() - 1);
    if (count > 0) gameFruitIds.assign(list.begin() + 1, list.begin() + 1 + count);
  }
  engine::log("finish");
}

std::vector<int> UserModle::getUseableFruitIds(int n) const {
  ENGINE_ASSERT(n > 0, "UserModle::getUseableFruitIds count must >0");
  const size_t kinds = data().getDictData(DataTable::kFruit)->getDictionaryObject()->count();
  const size_t count = std::min({static_cast<size_t>(std::max(n, 0)), kinds, gameFruitIds.size()});
  return {gameFruitIds.begin(), gameFruitIds.begin() + count};
}

// ---- Free tower games

int UserModle::getPveFreeTimes() {
  const int full = pveSetting("PveFreeGameCount");
  const int restoreSeconds = pveSetting("RestoreNeedTime");
  // Without a restore time nothing comes back.
  if (pveFreeTimes >= full || restoreSeconds < 1) return pveFreeTimes;
  const int time = now();
  const int since = restoreSeconds + time - pveRestoreDelay - pveRestoreStamp;
  const int restored = since / restoreSeconds;
  if (restored >= 1) {
    pveFreeTimes += restored;
    if (pveFreeTimes > full) {
      pveFreeTimes = full;
      pveRestoreDelay = 0;
    } else if (pveFreeTimes < full) {
      pveRestoreDelay = restoreSeconds + restoreSeconds * restored - since;
      pveRestoreStamp = time;
    }
  }
  return pveFreeTimes;
}

bool UserModle::isPveFreeTimesFull() { return getPveFreeTimes() >= pveSetting("PveFreeGameCount"); }

int UserModle::getPveFreeTimesRestoreTimeBetweenNow() const {
  return pveRestoreStamp + pveRestoreDelay - now();
}

void UserModle::decreasePveBattleTimes() {
  if (pveFreeTimes <= 0) {
    engine::log("UserModle::decreasePveBattleTimes error no use times");
    return;
  }
  if (pveFreeTimes == pveSetting("PveFreeGameCount")) {
    pveRestoreDelay = pveSetting("RestoreNeedTime");
    pveRestoreStamp = now();
  }
  --pveFreeTimes;
}

// ---- Energy

int UserModle::getEnergyRestoreTimes() const {
  const ArrayData* rows = data().getArrayData(DataTable::kPower);
  const DictionaryData* last = nullptr;
  for (int i = 0; const DictionaryData* row = rows->getDictionaryData(i); ++i) {
    if (row->getInt("UseCount") == energyUsedToday) return row->getInt("Second");
    last = row;
  }
  return last ? last->getInt("Second") : 0;
}

void UserModle::setNextRestoreEnergyTime(int seconds) {
  if (energy < kMaxEnergy) energyRestoreSeconds = seconds;
}

void UserModle::startEnergyRestoreSchedule() {
  engine::log("UserModle::startEnergyRestoreSchedule:%d", energyRestoreSeconds);
  // Without an interval (no "Power" row) the timer would fire every frame: it does not start.
  if (energyRestoreSeconds < 1) return;
  energyTimerOn = true;
  energyClock = now();
  scheduler().schedule(this, &UserModle::updateEnergyRestore, static_cast<float>(energyRestoreSeconds));
}

void UserModle::stopEnergyRestoreSchedule() {
  energyTimerOn = false;
  scheduler().unschedule(this, &UserModle::updateEnergyRestore);
}

void UserModle::updateEnergyRestore(float elapsed) {
  energySecondsCounted += static_cast<int>(elapsed);
  const int interval = getEnergyRestoreTimes();
  const bool late = energySecondsCounted > energyRestoreSeconds && interval >= 1;
  const int gain = late ? (energySecondsCounted - energyRestoreSeconds) / interval + 1 : 1;
  energySecondsCounted = 0;
  energy += gain;
  energyClock = now();
  if (energy > kMaxEnergy - 1) {
    energy = kMaxEnergy;
    stopEnergyRestoreSchedule();
    energyRestoreSeconds = 0;
  } else {
    energyRestoreSeconds = interval;
    stopEnergyRestoreSchedule();
    startEnergyRestoreSchedule();
  }
  postChanged();
}

void UserModle::checkEnergyRestoreUpdate() {
  if (energy > kMaxEnergy - 1) {
    energyRestoreSeconds = 0;
    stopEnergyRestoreSchedule();
  } else if (!energyTimerOn) {
    if (energyRestoreSeconds == 0) energyRestoreSeconds = getEnergyRestoreTimes();
    startEnergyRestoreSchedule();
  }
}

void UserModle::useEnergy() {
  addEnergy(-1);
  ++energyUsedToday;
  checkEnergyRestoreUpdate();
}

int UserModle::getEnergyUpdateLeftTime() const {
  return std::max(0, energyRestoreSeconds + energyClock - now());
}

// ---- Ranks and scenes

int UserModle::getOtherRank(int kind) const {
  const auto found = otherRanks_.find(kind);
  return found == otherRanks_.end() ? 0 : found->second;
}

double UserModle::getOtherRankScore(int kind) const {
  const auto found = otherRankScores_.find(kind);
  return found == otherRankScores_.end() ? 0 : found->second;
}

void UserModle::TodoshowDayLoginOrNot() {
  MainScene::showAfterLogin(dayLoginIndex >= 1 && dayLoginIndex <= kLastLoginDay);
}

// The data that a held scene switch waits for have come.
void UserModle::ShowRanklayer() {
  SceneDirector::sharedSceneDirector()->setState(SceneDirector::kStateReady);
}

// ---- Rewards

void UserModle::parseRewards(engine::Array* rewards) {
  using Apply = std::function<void(UserModle&, int value, int number)>;
  static const std::map<int, Apply> kApply = {
      {kRewardExp, [](UserModle& user, int value,
                      int number) { user.exp = saturatedSum(user.exp, int64_t{value} * number); }},
      {kRewardMoney, [](UserModle& user, int value,
                        int number) { user.setMoney(value, saturatedSum(user.getMoney(value), number)); }},
      {kRewardSkillBook,
       [](UserModle& user, int value, int number) { user.increaseSkillbook(value, number); }},
      {kRewardSkill, [](UserModle& user, int value, int) { user.setusedskillId(value); }},
      {kRewardEnergy,
       [](UserModle& user, int value, int number) {
         user.energy = saturatedSum(user.energy, int64_t{value} * number);
         user.checkEnergyRestoreUpdate();
       }},
      {kRewardGold, [](UserModle& user, int value,
                       int number) { user.gold = saturatedSum(user.gold, int64_t{value} * number); }},
      {kRewardCrystal,
       [](UserModle& user, int value, int number) {
         user.crystal = saturatedSum(user.crystal, int64_t{value} * number);
       }},
  };
  if (rewards) {
    for (engine::Object* each : rewards->snapshot()) {
      auto* record = dynamic_cast<engine::Dictionary*>(each);
      if (!record) continue;
      const DictionaryUtil reward(record);
      const auto apply = kApply.find(reward.getInt("Type"));
      if (apply != kApply.end()) apply->second(*this, reward.getInt("Value"), reward.getInt("Number"));
    }
  }
  postChanged();
}

// ---- Stored login data

std::string UserModle::encodeLoginData(const std::string& text, const std::string& key) {
  return LoginDataCodec::encode(text, key).value_or("");
}

std::string UserModle::decodeLoginData(const std::string& text, const std::string& key) {
  return LoginDataCodec::decode(text, key).value_or("");
}

void UserModle::saveLoginData(const std::string& user, const std::string& password) {
  engine::UserDefault& settings = engine::UserDefault::shared();
  if (user.empty()) {
    settings.setStringForKey(kUserNameKey, "");
    settings.setStringForKey(kPasswordKey, "");
  } else {
    const std::string key = deviceId();
    const auto encodedUser = LoginDataCodec::encode(user, key);
    const auto encodedPassword = LoginDataCodec::encode(password, key);
    if (!encodedUser || !encodedPassword) {
      engine::log("UserModle::saveLoginData: the device id is no key, nothing is saved");
      return;
    }
    settings.setStringForKey(kUserNameKey, *encodedUser);
    settings.setStringForKey(kPasswordKey, *encodedPassword);
  }
  settings.flush();
}

bool UserModle::fetchLoginData(std::string& user, std::string& password) {
  engine::UserDefault& settings = engine::UserDefault::shared();
  const std::string storedUser = settings.getStringForKey(kUserNameKey);
  if (storedUser.empty()) return false;
  const std::string key = deviceId();
  const auto decodedUser = LoginDataCodec::decode(storedUser, key);
  const auto decodedPassword = LoginDataCodec::decode(settings.getStringForKey(kPasswordKey), key);
  if (!decodedUser || decodedUser->empty() || !decodedPassword) return false;
  user = *decodedUser;
  password = *decodedPassword;
  return true;
}

bool UserModle::haveLoginData() {
  return !engine::UserDefault::shared().getStringForKey(kUserNameKey).empty();
}

void UserModle::onUpdateUserInfo(CCMessage* message) {
  auto* payload = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  if (!payload) return;
  const DictionaryUtil info(payload);
  if (auto* id = dynamic_cast<engine::Int64*>(payload->objectForKey("UserId"))) userId = id->getValue();
  info.safeGetStdString("Name", name);
  info.safeGetInt("Exp", exp);
  info.safeGetInt("Level", level);
  info.safeGetInt("Money", gold);
}

}  // namespace kz
