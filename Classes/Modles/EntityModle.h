#pragma once
// The board pieces' tables as the board needs them: fruit, wrap and item rows ("Fruit", "Wrap", "Item"), the
// fuse rules ("Fuse") that decide which special tile a group of four or more becomes, the two soil wraps
// that fill the bottom rows at a battle's start, the item ids in order for the item screens, and which items
// the player has unlocked. Filled once by `init`, except the paid unlocks, which the server's item
// notification renews. Owned by the model registry.

#include <map>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

class EntityModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kEntity;
  // The only shape the board asks for.
  static constexpr int kPlainShape = 0;

  bool init() override;
  // The largest "FruitCount" of the "Fuse" rows, and the first row that has it.
  void buildMaxFuseCount();
  // The wraps that the system places by itself: plain soil and soil holding a fruit.
  void buildSoils();
  void createSortItemsById();

  // Rows, or null.
  DictionaryData* getFruitData(int id) const;
  DictionaryData* getWrapData(int id) const;
  DictionaryData* getItemData(int id) const;
  // Columns; a missing row reads as 0.
  int GetFruitR(int id) const;
  int GetFruitG(int id) const;
  int GetFruitB(int id) const;
  int getWrapPriority(int id) const;

  // The fuse row of a group of `count` fruits of the shape: above the largest count, the largest row; else
  // the first row of that count and shape; else null.
  DictionaryData* getFuseData(int count, int shape = kPlainShape) const;
  // "Effect" of the first fuse row whose "Functional" is the id; 0 when none.
  int getSpecialEffectId(int functionalId) const;

  int getItemSize() const;
  // The row of the i-th item id in ascending order; null outside 0 to getItemSize() - 1.
  DictionaryData* getItemDataByKeyIndex(int i) const;
  const std::vector<int>& getSortedItemIds() const { return sortedItemIds_; }

  // Unlocked by payment (the server's list), or by the player's level reaching "LevelLimit".
  bool isItemPayUnlock(int id) const;
  void setItemPayUnlock(int id) { payUnlocks_[id] = 1; }
  bool isItemLevelUnlock(const DictionaryData* row) const;
  bool isItemLevelUnlock(int id) const;
  bool isItemUnlock(int id) const;
  bool isItemUnlock(const DictionaryData* row) const;
  void cleanupItemUnlock() { payUnlocks_.clear(); }

  int getMaxFuseCount() const { return maxFuseCount_; }
  // 0 when the "Wrap" table has no such row.
  int getSoilWrapId() const { return soilWrapId_; }
  int getSoilWithFruitWrapId() const { return soilWithFruitWrapId_; }

 private:
  int maxFuseCount_ = 0;
  engine::Ref<DictionaryData> maxFuseRow_;
  int soilWrapId_ = 0;
  int soilWithFruitWrapId_ = 0;
  std::vector<int> sortedItemIds_;
  std::map<int, int> payUnlocks_;
};

}  // namespace kz
