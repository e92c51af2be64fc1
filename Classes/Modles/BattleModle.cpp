/*
 * Keeps the changing figures of a battle in public fields and the rules that alter them. ResetSome
 * clears the skill state and copies the soil tuning, while setFruitgrounp picks the fruit kinds
 * from the players' levels. An attack's strength passes through withTalent, then a random or
 * square-root step, then capped. Barrier hits and breaks are announced on the message bus; a
 * ladder result arrives from the bus and is handed to LadderBracket. Item uses are counted on a
 * battle copy, and the player's own slots are charged separately by updateUserItemSlot.
 */
#include "Classes/Modles/BattleModle.h"

#include <algorithm>
#include <cmath>

#include "Classes/Config/DataFactory.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Modles/FruitGrounpModle.h"
#include "Classes/Modles/LadderBracket.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PetModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/FullTree.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// The talent that strengthens attacks; on the computer's side the pet id is the talent id.
constexpr int kAttackTalent = 6;
constexpr int kFlatValue = 2;     // the player's talent values: 2 flat, anything else percent
constexpr int kPercentValue = 1;  // the computer's talent rows: 1 percent, anything else flat
constexpr int kOneOffStream = 9;
// Serves as the answer for a missing slot or column and also as the mark of an empty skill slot,
// so -1 can't be used as a skill id.
constexpr int kNoSlot = -1;
// Row 0 of columns 0, 6 and 3 holds item slots 0, 1 and 2.
constexpr std::array<int, 3> kSlotColumns = {0, 6, 3};

struct TalentFunction {
  size_t valueTypeIndex;  // in the player's talent list
  size_t valueIndex;
  const char* valueTypeColumn;  // in the computer's "Talent" row
  const char* valueColumn;
};
// Indexed by function number minus one: function 1 reads the player's talent values 1 and 2,
// function 2 reads values 4 and 5.
constexpr TalentFunction kTalentFunctions[] = {
    {1, 2, "Func1ValueType", "Func1Value"},
    {4, 5, "Func2ValueType", "Func2Value"},
};

ModleFactory& factory() { return *ModleFactory::shardModleFactory(); }
UserModle* user() { return factory().modle<UserModle>(); }

int now() { return static_cast<int>(engine::Clock::wallSeconds()); }

// The result is cut towards zero, so 7 raised by 25 percent is 8.75 and comes back as 8.
int withPercent(int n, int percent) {
  return static_cast<int>(static_cast<float>(n) * (static_cast<float>(percent) / 100.0f + 1.0f));
}

void logMatch(const BattleModle& battle) {
  engine::log("Now send Match in battle Modle");
  engine::log("the login state is %d", battle.loggedIn ? 1 : 0);
  engine::log("the layer state is %d", battle.gameMode);
}

}  // namespace

bool BattleModle::init() {
  BaseModle::init();
  initFruitCount = 3;
  battleFruitCount = 6;
  // The registration is made here because registerMessages adds nothing in this class. After a
  // cleanup the ladder results are no longer heard unless init runs again.
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgRaceBattleEnd, nullptr,
                                                       &BattleModle::onRaceBattleEnd, this);
  return true;
}

void BattleModle::resetAccountData() {
  // A null opponent is a normal state: setFruitgrounp then falls back on the player's own level.
  opponent.reset();
  robot.reset();
  robotBattle = false;
  opponentMatched = false;
  gameMode = kGameModeNone;
}

void BattleModle::ResetSome() {
  ownBarrierOn = false;
  ownBarrierStrength = 0;
  // The strength may stay as it is, because the rival barrier's methods test this flag first and
  // setMyBarriers writes both together.
  rivalBarrierOn = false;
  ignitionCount = 0;
  ignitionLimit = 0;
  ignitionDuration = 0;
  ignitionOn = false;
  columnShift = 0;
  fallSlowDown = 1;
  // Filling with kNoSlot rather than 0 matters, since isHaveSkill takes any other value, 0
  // included, for a skill.
  skillSlots.fill(kNoSlot);
  ladderTrees.reset();
  ladderResult.reset();
  aiSkillCount = 0;
  const GameConfig& config = KZConfig::gameConfig;
  // These are copies, so a battle can change its soil timing without touching the tuning record
  // that the next reset reads.
  soilTimer = config.GameWorldProgressTimer;
  soilStep = config.GameWorldProgressDecrease;
  soilTimeDecrease = config.GameWorldProgressTimeDecrease;
  soilTimeDecreaseLimit = config.GameWorldProgressTimeDecreaseLimit;
  // The player's cooldowns start afresh with each battle.
  if (SkillModle* skills = factory().modle<SkillModle>()) {
    // Running cooldowns are stopped before their record is cleared, and started again only from
    // the cleared state.
    skills->StopSkillCD();
    skills->clearSkillCD();
    skills->startSkillCD();
  }
}

void BattleModle::setFruitgrounp(bool playerAlone) {
  UserModle* player = user();
  const FruitGrounpModle* kinds = factory().modle<FruitGrounpModle>();
  if (kinds) initFruitCount = kinds->getInitFruitCount();
  // Against a player the battle uses the kinds both levels allow; without his record, the player's alone.
  const int otherLevel = playerAlone || !opponent ? player->level : opponent->level;
  if (kinds) battleFruitCount = kinds->getNeedFruitNum(player->level, otherLevel);
  // The kinds must be set from the new count first; the call for a lone player then works on them.
  player->setgameFruitIds(battleFruitCount);
  if (playerAlone) player->setGameFruitIdsByAI();
}

void BattleModle::sendMatch() {
  // Logged ahead of the login test, so a request that is dropped still leaves its trace.
  logMatch(*this);
  if (!loggedIn) return;
  if (gameMode == kGameModePvp || gameMode == kGameModePvpBattle)
    BattleRequest::getInstance()->sendMatchPlayer();
  // The mode holds one value, so at most one of the two requests goes out; kGameModeLadderBattle,
  // the local mode and the lobby send none.
  if (gameMode == kGameModeLadder || gameMode == kGameModeLadderNext) {
    BattleRequest::getInstance()->sendLadderRaceMatchPlayer();
  }
}

// Picks the request by mode as sendMatch does, but without the login test.
void BattleModle::sendMatchCancle() {
  logMatch(*this);
  if (gameMode == kGameModePvp || gameMode == kGameModePvpBattle)
    BattleRequest::getInstance()->sendMatchPlayerCancel();
  if (gameMode == kGameModeLadder || gameMode == kGameModeLadderNext) {
    BattleRequest::getInstance()->sendLadderRaceMatchPlayerCancel();
  }
}

// ---- Attack strength

int BattleModle::withTalent(int n, bool player, int function) const {
  // The function number counts from 1 and is not checked here; the callers in this class pass 1 or
  // 2.
  const TalentFunction& columns = kTalentFunctions[function - 1];
  if (player) {
    const UserModle* record = user();
    if (record->talentId != kAttackTalent) return n;
    const int value = record->getTalentValue(columns.valueIndex);
    return record->getTalentValue(columns.valueTypeIndex) == kFlatValue ? n + value : withPercent(n, value);
  }
  const PetModle* pets = factory().modle<PetModle>();
  if (!pets || pets->getPetAIID() != kAttackTalent) return n;
  const DataFactory& data = *DataFactory::sharedDataFactory();
  const int value = data.getRowInt(DataTable::kTalent, kAttackTalent, columns.valueColumn);
  const int valueType = data.getRowInt(DataTable::kTalent, kAttackTalent, columns.valueTypeColumn);
  // The two sides read their type codes differently: 1 is percent and 2 is flat for both, but a
  // type of 0 would be percent for the player and flat for the computer.
  return valueType == kPercentValue ? withPercent(n, value) : n + value;
}

// The cap comes before the decrease, so a weakened attack can't reach the full cap: with a cap of
// 10 and a decrease of 3, a strength of 15 becomes 7. The floor of 0 applies only while the
// decrease is on.
int BattleModle::capped(int n) const {
  n = std::min(n, static_cast<int>(KZConfig::gameConfig.AttackMaxCount));
  return attackDecreaseOn ? std::max(0, n - attackDecrease) : n;
}

int BattleModle::getAttackResult(int, int n, bool player) {
  n = withTalent(n, player, 1);
  const GameConfig& config = KZConfig::gameConfig;
  // The draw sets the divisor between the two parameters: 0 gives FruitAttackParam1 and 1 gives
  // FruitAttackParam2. Each call uses up one number of the stream, so an extra call shifts the
  // later draws.
  const double draw = RandomSystem::sharedRandomSystem()->randoms[kOneOffStream]->generateReal();
  const auto divisor =
      static_cast<float>(config.FruitAttackParam1 +
                         static_cast<double>(config.FruitAttackParam2 - config.FruitAttackParam1) * draw);
  // Takes away the whole part of n divided by the divisor. With a divisor of 4, a strength of 9
  // loses 2 and becomes 7, while 3 loses nothing.
  n -= static_cast<int>(static_cast<float>(n) / divisor);
  return capped(n);
}

int BattleModle::getSpecialAttackResult(int n, bool player) {
  n = withTalent(n, player, 2);
  // The root is cut to a whole number, so 10 gives 3 and 16 gives 4.
  return capped(static_cast<int>(std::pow(static_cast<float>(n), 0.5f)));
}

// ---- Battle item slots

void BattleModle::syncUserItemSlot() {
  battleItemSlots.clear();
  for (int i = 0; i < UserModle::kItemSlotCount; ++i) {
    const ItemSlotData slot = user()->getUserItemSlotData(i);
    // Only filled slots are copied, so the copy can be shorter than kItemSlotCount; the methods
    // that index it check against its size.
    if (slot.itemId != 0) battleItemSlots.push_back(slot);
  }
}

int BattleModle::getSlotIndex(int column, int row) {
  if (row != 0) return kNoSlot;
  const auto found = std::find(kSlotColumns.begin(), kSlotColumns.end(), column);
  return found == kSlotColumns.end() ? kNoSlot : static_cast<int>(found - kSlotColumns.begin());
}

// The inverse of getSlotIndex for row 0: slot 1 gives column 6, and slot 3 gives -1.
int BattleModle::getSlotColumn(int slot) {
  return slot >= 0 && slot < static_cast<int>(kSlotColumns.size()) ? kSlotColumns[slot] : kNoSlot;
}

ItemSlotData BattleModle::getItemSlotData(int slot) const {
  // A cell with no item slot arrives here as -1 from getSlotIndex, so the column and row forms
  // need no check of their own.
  if (slot < 0 || slot >= static_cast<int>(battleItemSlots.size())) return {};
  return battleItemSlots[slot];
}

// Changes the battle copy alone; the player's record is not touched until updateUserItemSlot.
void BattleModle::decreaseItemUseCount(int slot) {
  if (slot >= 0 && slot < static_cast<int>(battleItemSlots.size())) --battleItemSlots[slot].useCount;
}

void BattleModle::setItemId(int itemId, int slot) {
  if (!ENGINE_ASSERT(slot >= 0 && slot < static_cast<int>(battleItemSlots.size()),
                     "setItemId slot not in range")) {
    return;
  }
  battleItemSlots[slot].itemId = itemId;
}

void BattleModle::updateUserItemSlot() {
  battleItemSlots.clear();
  UserModle* player = user();
  // Charges by the player's slots and not by the copy, so a slot that holds an item loses one use
  // however many the battle counted.
  for (int i = 0; i < UserModle::kItemSlotCount; ++i) {
    if (player->getUserItemSlotData(i).itemId != 0) player->decreaseSlotItem(i, 1);
  }
}

// ---- Skill slots

bool BattleModle::skillSlotInRange(int slot) const {
  return ENGINE_ASSERT(slot >= 0 && slot < kSkillSlotCount, "skill slot not in range");
}

int BattleModle::getEmptySkillSlot() const {
  // The lowest free slot wins: with slots 5, -1, 7, -1 the answer is 1, and with four skills it is
  // -1.
  const auto found = std::find(skillSlots.begin(), skillSlots.end(), kNoSlot);
  return found == skillSlots.end() ? kNoSlot : static_cast<int>(found - skillSlots.begin());
}

bool BattleModle::isHaveSkill(int slot) const {
  // The range test must stand first, as it keeps the array from being read outside its four slots.
  return skillSlotInRange(slot) && skillSlots[slot] != kNoSlot;
}

void BattleModle::SetSkillSlot(int slot, int skillId) {
  if (skillSlotInRange(slot)) skillSlots[slot] = skillId;
}

void BattleModle::removeskill(int slot) { SetSkillSlot(slot, kNoSlot); }

// ---- Barriers and ignition

void BattleModle::StartBarriers(int strength) {
  ownBarrierOn = true;
  ownBarrierStrength = strength;
}

void BattleModle::setMyBarriers(int strength) {
  rivalBarrierOn = true;
  rivalBarrierStrength = strength;
}

void BattleModle::DecBarrier() {
  // A barrier of strength 2 survives the first hit with 1 left and breaks on the second. The flag
  // is not tested here, so the caller must know that the barrier stands.
  if (--ownBarrierStrength > 0) return;
  ownBarrierOn = false;
  sendBarrierExplode();
}

void BattleModle::sendBarrierExplode() {
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgBarrierExplode, this, nullptr);
}

void BattleModle::sendAttackMessage(int, int, int) {
  if (!rivalBarrierOn) return;
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgBarrierRivalAcceptAttack, this, nullptr);
  if (--rivalBarrierStrength > 0) return;
  // The state is cleared before the explosion is announced, so a receiver that reads it finds the
  // barrier gone.
  rivalBarrierStrength = 0;
  rivalBarrierOn = false;
  sendRivalBarrierExplode();
}

void BattleModle::sendRivalBarrierExplode() {
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgRivalBarrierExplode, this, nullptr);
}

bool BattleModle::BarriersExist() {
  // The answer has to be taken before the fields are cleared; a second call in a row returns
  // false.
  const bool standing = ownBarrierOn && ownBarrierStrength >= 1;
  ownBarrierOn = false;
  ownBarrierStrength = 0;
  return standing;
}

bool BattleModle::RivalBarriersExit() {
  const bool standing = rivalBarrierOn && rivalBarrierStrength >= 1;
  rivalBarrierOn = false;
  rivalBarrierStrength = 0;
  return standing;
}

void BattleModle::addLgntionNum() {
  // With a limit of 3 the first two calls only count; the third ends the ignition and sets the
  // count back to 0 for the next one.
  if (++ignitionCount < ignitionLimit) return;
  ignitionOn = false;
  ignitionCount = 0;
}

// ---- The computer opponent's skills

void BattleModle::updateAISkillCD(int skillId) { aiSkillCooldowns[skillId] = now(); }

bool BattleModle::canUseAISkill(int skillId) const {
  const auto used = aiSkillCooldowns.find(skillId);
  if (used == aiSkillCooldowns.end()) return true;
  // Times are whole seconds, so the test is strictly greater to let the full cooldown pass: with
  // an ICD of 5, a skill used at 100 is refused at 105 and allowed at 106.
  return now() - used->second >
         DataFactory::sharedDataFactory()->getRowInt(DataTable::kSkill, skillId, "ICD");
}

// ---- Ladder

void BattleModle::onRaceBattleEnd(CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  // A message without a dictionary leaves the previous bracket and result in place.
  if (!payload) return;
  const DictionaryUtil result(payload);
  const int raceLevel = result.getInt("RaceLevel");
  const bool won = result.getBool("IsWinner");
  engine::log("BattleModle::onRaceBattleEnd:iswin:%d,raceLever:%d", won ? 1 : 0, raceLevel);
  engine::Array* trees = engine::Array::create();
  getLadderResult(result.getArray("Results"), raceLevel, won, trees);
  ladderTrees = trees;
  ladderResult = payload;
}

// This and the methods below keep no state and pass straight on to LadderBracket, where the
// bracket rules belong.
void BattleModle::getLadderResult(engine::Array* results, int ladderLevel, bool won, engine::Array* out) {
  LadderBracket::getLadderResult(results, ladderLevel, won, out);
}

FullTree* BattleModle::createTree(engine::Array* results) { return LadderBracket::createTree(results); }

void BattleModle::getLadderResult(const std::vector<LadderResult*>& results, int ladderLevel, bool won,
                                  engine::Array* out) {
  LadderBracket::getLadderResult(results, ladderLevel, won, out);
}

FullTree* BattleModle::createTree(const std::vector<LadderResult*>& results) {
  return LadderBracket::createTree(results);
}

engine::Dictionary* BattleModle::createLadderResult(engine::Dictionary* result, bool won) {
  return LadderBracket::createLadderResult(result, won);
}

LadderResult* BattleModle::createLadderResult(const LadderResult* result, bool won) {
  return LadderBracket::createLadderResult(result, won);
}

}  // namespace kz
