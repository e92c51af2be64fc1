#pragma once
// The single-player tower: its floors ("Tower"), the computer opponent of each floor ("TowerMonster"), the
// tower settings ("Pve") and the computer-opponent tuning rows ("AI"); and the floors that the tower screens
// pass between them. Floor n is row n - 1 of both lists. Owned by the model registry.

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/ArrayData.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

class PveModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kPve;

  // The pending unlock notice goes with the account.
  void resetAccountData() override { newlyUnlockedFloor = 0; }

  int getTowerFloorCount() const;
  ArrayData* getTowerData() const;
  ArrayData* getTowerMonsterData() const;
  DictionaryData* getPveConfig() const;
  // The rows of floor 1 to getTowerFloorCount(), else null.
  DictionaryData* getTowerFloorData(int floor) const;
  DictionaryData* getTowerFloorMonsterData(int floor) const;
  bool isUnlockable(int floor) const;
  // The first floor from the player's highest unlocked one up to the floor below the top whose first play
  // rewards a skill; null when there is none or the player has reached the top.
  DictionaryData* getNextFloorFirstReward() const;
  DictionaryData* getAIData(int id) const;

  // The floor whose details the tower list opened last.
  int selectedFloor = 0;
  // Set when a won battle unlocked the next floor; the tower screen shows it and sets 0 again.
  int newlyUnlockedFloor = 0;
  // Set by the battle screen: the floor being played is the player's highest unlocked one.
  bool firstClear = false;

 private:
  bool isFloor(int floor) const { return floor >= 1 && floor <= getTowerFloorCount(); }
};

}  // namespace kz
