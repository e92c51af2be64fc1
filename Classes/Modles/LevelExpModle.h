#pragma once
// The experience of each player level ("LevelExp"), read once by `init`. Owned by the model registry.

#include <map>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

class LevelExpModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kLevelExp;

  bool init() override;

  DictionaryData* getLevelExp(int level) const;
  // The experience of the level; 0 without a row.
  int getLevelExpNum(int level) const;
  // The experience of the next level, 0 at the highest level: what the player needs after this one.
  int getTheExp(int level) const;
  int getMaxLevel() const { return maxLevel_; }

 private:
  std::map<int, int> experience_;
  int maxLevel_ = 0;
};

}  // namespace kz
