/*
 * Loads the level thresholds and start values from two tables, then answers a battle's fruit kinds
 * by finding each player's threshold and reading that row's limit.
 */
#include "Classes/Modles/FruitGrounpModle.h"

#include <algorithm>

#include "Classes/Modles/TableRows.h"

namespace kz {

bool FruitGrounpModle::init() {
  if (!BaseModle::init()) return false;
  getALLMessage();
  getLevelMessage();
  return true;
}

void FruitGrounpModle::getALLMessage() {
  forEachRow(DataTable::kFruitStoreParam, [this](DictionaryData& row) {
    initFruitCount_ = row.getInt("InitFruitCount");
    initTime_ = row.getInt("InitTime");
    param1_ = row.getInt("Param1");
    param2_ = row.getInt("Param2");
  });
}

void FruitGrounpModle::getLevelMessage() {
  // Without this a second call would list each threshold twice.
  levels_.clear();
  forEachRow(DataTable::kLevelFruitStoreLimit,
             [this](DictionaryData& row) { levels_.push_back(row.getInt("Level")); });
}

DictionaryData* FruitGrounpModle::getLevelFruitStoreLimit(int level) const {
  return tableRow(DataTable::kLevelFruitStoreLimit, level);
}

int FruitGrounpModle::getfruitNum(int level) const {
  return rowInt(DataTable::kLevelFruitStoreLimit, level, "FruitCountLimit");
}

int FruitGrounpModle::getvirtualNum(int level) const {
  // Searching from the back finds the largest threshold only while the list ascends. With
  // thresholds 1, 10 and 20, level 15 stops at 10 and reads the limit of row 10.
  const auto threshold =
      std::find_if(levels_.rbegin(), levels_.rend(), [level](int threshold) { return threshold <= level; });
  return threshold == levels_.rend() ? 0 : getfruitNum(*threshold);
}

int FruitGrounpModle::getNeedFruitNum(int levelA, int levelB) const {
  return std::min(getvirtualNum(levelA), getvirtualNum(levelB));
}

}  // namespace kz
