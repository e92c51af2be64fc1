/*
 * Turns the reward row for entering a code into reward records, one per kind.
 */
#include "Classes/Modles/InviteModle.h"

#include "Classes/Modles/RewardRecord.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Modles/UserModle.h"

namespace kz {

namespace {

// Amounts counted in units of one: the record's Value is 1 and its Number the amount.
struct UnitReward {
  int type;
  const char* column;
};
constexpr UnitReward kExp{kRewardExp, "RewardExp"};
constexpr UnitReward kGold{kRewardGold, "RewardMoney1"};
constexpr UnitReward kCrystal{kRewardCrystal, "RewardMoney2"};
constexpr UnitReward kEnergy{kRewardEnergy, "RewardPower"};

}  // namespace

DictionaryData* InviteModle::getRewardData(int rewardId) const {
  return tableRow(DataTable::kZhaoDaiHaoReward, rewardId);
}

engine::Array* InviteModle::getMyRewardData() const {
  engine::Array* rewards = engine::Array::create();
  const DictionaryData* row = getRewardData(kEnterCodeRewardId);
  if (!row) return rewards;
  // A "RewardMoney1" of 500 becomes a gold record with Value 1 and Number 500; an amount of 0 or
  // less adds nothing.
  const auto addUnits = [&](const UnitReward& reward) {
    const int amount = row->getInt(reward.column);
    if (amount > 0) rewards->addObject(createRewardRecord(reward.type, 1, amount));
  };
  addUnits(kExp);
  addUnits(kGold);
  addUnits(kCrystal);
  // A book's record needs the book id as its Value, so it can't go through addUnits; the id
  // decides whether it is added.
  const int book = row->getInt("RewardSkillBookId");
  if (book > 0) {
    rewards->addObject(createRewardRecord(kRewardSkillBook, book, row->getInt("RewardSkillBookCount")));
  }
  addUnits(kEnergy);
  return rewards;
}

}  // namespace kz
