#pragma once
// Reward records: the dictionaries {"Type", "Value", "Number"} of integer boxes in which rewards travel from
// the tables and the server replies to the player record, which applies them (the kinds: RewardType of the
// player record).

#include "Engine/Core/Dictionary.h"

namespace kz {

// A new autoreleased record.
engine::Dictionary* createRewardRecord(int type, int value, int number);

}  // namespace kz
