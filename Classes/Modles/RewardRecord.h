#pragma once
// Reward records: the dictionaries {"Type", "Value", "Number"} of integer boxes in which rewards travel from
// the tables and the server replies to the player record, which applies them.

#include "Engine/Core/Dictionary.h"

namespace kz {

enum RewardType : int {
  kRewardTypeExp = 1,
  kRewardTypeMoney = 2,      // Value names the money kind
  kRewardTypeSkillBook = 3,  // Value names the book
  kRewardTypeSkill = 4,
  kRewardTypeEnergy = 6,
  kRewardTypeGold = 200,
  kRewardTypeCrystal = 201,
};

// A new autoreleased record.
engine::Dictionary* createRewardRecord(int type, int value, int number);

}  // namespace kz
