#pragma once
// How many fruit kinds a battle uses, by the levels of its two players ("LevelFruitStoreLimit"), and the
// values with which the battle screens add kinds during a battle ("FruitStoreParam"). Filled once by `init`;
// owned by the model registry.

#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

class FruitGrounpModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kFruitGrounp;

  bool init() override;
  // Reads the four values of "FruitStoreParam"; of several rows the last read stands.
  void getALLMessage();
  // The "Level" of every "LevelFruitStoreLimit" row, in file order (expected ascending).
  void getLevelMessage();

  // The row keyed by the level, or null.
  DictionaryData* getLevelFruitStoreLimit(int level) const;
  // "FruitCountLimit" of that row (0 without one).
  int getfruitNum(int level) const;
  // The kinds allowed at a level: the limit of the largest threshold not above it; 0 below every threshold.
  int getvirtualNum(int level) const;
  // The smaller of the two levels' kinds.
  int getNeedFruitNum(int levelA, int levelB) const;

  int getInitFruitCount() const { return initFruitCount_; }
  int getInitTime() const { return initTime_; }
  int getParam1() const { return param1_; }
  int getParam2() const { return param2_; }

 private:
  std::vector<int> levels_;
  int initFruitCount_ = 0;
  int initTime_ = 0;
  int param1_ = 0;
  int param2_ = 0;
};

}  // namespace kz
