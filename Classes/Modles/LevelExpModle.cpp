/*
 * Reads the level table into a map and notes the highest level, so the number queries need no
 * table access.
 */
#include "Classes/Modles/LevelExpModle.h"

#include <algorithm>

#include "Classes/Modles/TableRows.h"

namespace kz {

bool LevelExpModle::init() {
  if (!BaseModle::init()) return false;
  forEachRow(DataTable::kLevelExp, [this](DictionaryData& row) {
    const int level = row.getInt("Level");
    experience_[level] = row.getInt("Exp");
    // Taken as a maximum, so the rows may come in any order.
    maxLevel_ = std::max(maxLevel_, level);
  });
  return true;
}

DictionaryData* LevelExpModle::getLevelExp(int level) const { return tableRow(DataTable::kLevelExp, level); }

int LevelExpModle::getLevelExpNum(int level) const {
  const auto found = experience_.find(level);
  return found == experience_.end() ? 0 : found->second;
}

// With 30 as the highest level, 29 gives the experience of level 30, and 30 gives 0.
int LevelExpModle::getTheExp(int level) const { return level < maxLevel_ ? getLevelExpNum(level + 1) : 0; }

}  // namespace kz
