/*
 * Packs a reward's three numbers, unchecked, into an autoreleased dictionary; a caller that keeps
 * it for longer must retain it.
 */
#include "Classes/Modles/RewardRecord.h"

#include "Engine/Core/Values.h"

namespace kz {

engine::Dictionary* createRewardRecord(int type, int value, int number) {
  engine::Dictionary* record = engine::Dictionary::create();
  record->setObject(engine::Integer::create(type), "Type");
  record->setObject(engine::Integer::create(value), "Value");
  record->setObject(engine::Integer::create(number), "Number");
  return record;
}

}  // namespace kz
