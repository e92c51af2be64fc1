/*
 * Answers questions about the tower by floor number and searches ahead for the next skill reward.
 * Lookups of a single floor pass through isFloor, whose upper limit is the size of the tower
 * table, so a floor below 1 or above the top yields null instead of a read outside the list.
 */
#include "Classes/Modles/PveModle.h"

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Modles/UserModle.h"

namespace kz {

namespace {

DataFactory& data() { return *DataFactory::sharedDataFactory(); }

}  // namespace

int PveModle::getTowerFloorCount() const { return static_cast<int>(tableSize(DataTable::kTower)); }

ArrayData* PveModle::getTowerData() const { return data().getArrayData(DataTable::kTower); }

ArrayData* PveModle::getTowerMonsterData() const { return data().getArrayData(DataTable::kTowerMonster); }

DictionaryData* PveModle::getPveConfig() const { return data().getDictData(DataTable::kPve); }

DictionaryData* PveModle::getTowerFloorData(int floor) const {
  return isFloor(floor) ? getTowerData()->getDictionaryData(floor - 1) : nullptr;
}

DictionaryData* PveModle::getTowerFloorMonsterData(int floor) const {
  const ArrayData* monsters = getTowerMonsterData();
  return isFloor(floor) && monsters ? monsters->getDictionaryData(floor - 1) : nullptr;
}

// Tells only whether the floor has a row in the tower table; the player's progress is not
// consulted.
bool PveModle::isUnlockable(int floor) const { return getTowerFloorData(floor) != nullptr; }

DictionaryData* PveModle::getNextFloorFirstReward() const {
  const UserModle* player = ModleFactory::shardModleFactory()->modle<UserModle>();
  // Without a player record there is no floor to start from.
  if (!player) return nullptr;
  // The top floor is not looked at.
  for (int floor = player->unlockedFloor; floor < getTowerFloorCount(); ++floor) {
    DictionaryData* row = getTowerFloorData(floor);
    // With floor 3 unlocked and 10 floors, floors 3 to 9 are examined and the first with a
    // non-zero skill id wins.
    if (row && row->getInt("FirstPlayRewardSkillId") != 0) return row;
  }
  return nullptr;
}

DictionaryData* PveModle::getAIData(int id) const { return tableRow(DataTable::kAI, id); }

}  // namespace kz
