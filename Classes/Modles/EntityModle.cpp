/*
 * Answers questions about fruits, wraps, fuses and items from the data tables, and decides whether
 * an item is open to the player. At start-up init scans the tables once and keeps the largest
 * fuse, the wraps that the system places and the sorted item ids; the other lookups read the
 * tables at each call. An item is open when it is paid for or when the player's level reaches its
 * limit.
 */
#include "Classes/Modles/EntityModle.h"

#include <algorithm>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/TableRows.h"
#include "Classes/Modles/UserModle.h"

namespace kz {

namespace {

// "RandCreate": the system places the wrap by itself; "InsideElem": it holds a fruit.
constexpr int kPlacedBySystem = 1;
constexpr int kHoldsNothing = 0;
constexpr int kHoldsFruit = 1;

int playerLevel() {
  const auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  // Without a user model the level is 0, which opens only items with no level limit.
  return user ? user->level : 0;
}

}  // namespace

bool EntityModle::init() {
  if (!BaseModle::init()) return false;
  buildMaxFuseCount();
  buildSoils();
  createSortItemsById();
  return true;
}

void EntityModle::buildMaxFuseCount() {
  maxFuseCount_ = 0;
  maxFuseRow_.reset();
  forEachRow(DataTable::kFuse, [this](DictionaryData& row) {
    const int count = row.getInt("FruitCount");
    // On equal counts the first row read stays, since only a larger count replaces it.
    if (count <= maxFuseCount_) return;
    maxFuseCount_ = count;
    maxFuseRow_ = &row;
  });
}

void EntityModle::buildSoils() {
  // Of several rows that qualify, the last one read stands.
  forEachRow(DataTable::kWrap, [this](DictionaryData& row) {
    if (row.getInt("RandCreate") != kPlacedBySystem) return;
    const int inside = row.getInt("InsideElem");
    if (inside == kHoldsNothing) soilWrapId_ = row.getInt("Id");
    if (inside == kHoldsFruit) soilWithFruitWrapId_ = row.getInt("Id");
  });
}

void EntityModle::createSortItemsById() {
  const DictionaryData* items = DataFactory::sharedDataFactory()->getDictData(DataTable::kItem);
  if (!items || !items->getDictionaryObject()) return;
  // Appends without clearing the list, so it relies on running once, from init.
  for (const auto& key : items->getDictionaryObject()->keys()) sortedItemIds_.push_back(keyAsId(key));
  // Sorted as numbers, since as text the key 10 would come before 9; getItemDataByKeyIndex depends
  // on this order.
  std::sort(sortedItemIds_.begin(), sortedItemIds_.end());
}

DictionaryData* EntityModle::getFruitData(int id) const { return tableRow(DataTable::kFruit, id); }
DictionaryData* EntityModle::getWrapData(int id) const { return tableRow(DataTable::kWrap, id); }
DictionaryData* EntityModle::getItemData(int id) const { return tableRow(DataTable::kItem, id); }
int EntityModle::GetFruitR(int id) const { return rowInt(DataTable::kFruit, id, "R"); }
int EntityModle::GetFruitG(int id) const { return rowInt(DataTable::kFruit, id, "G"); }
int EntityModle::GetFruitB(int id) const { return rowInt(DataTable::kFruit, id, "B"); }
int EntityModle::getWrapPriority(int id) const { return rowInt(DataTable::kWrap, id, "Priority"); }

DictionaryData* EntityModle::getFuseData(int count, int shape) const {
  // A fuse larger than any in the table gets the largest row whatever its shape: if the table ends
  // at 5, a count of 7 gives the row for 5. Smaller counts must match both count and shape.
  if (count > maxFuseCount_) return maxFuseRow_.get();
  return findRow(DataTable::kFuse, [count, shape](const DictionaryData& row) {
    return row.getInt("FruitCount") == count && row.getInt("SpecialShape") == shape;
  });
}

int EntityModle::getSpecialEffectId(int functionalId) const {
  const DictionaryData* row = findRow(DataTable::kFuse, [functionalId](const DictionaryData& row) {
    return row.getInt("Functional") == functionalId;
  });
  return row ? row->getInt("Effect") : 0;
}

int EntityModle::getItemSize() const { return static_cast<int>(sortedItemIds_.size()); }

DictionaryData* EntityModle::getItemDataByKeyIndex(int i) const {
  if (i < 0 || i >= getItemSize()) return nullptr;
  return getItemData(sortedItemIds_[i]);
}

bool EntityModle::isItemPayUnlock(int id) const {
  // An id that is absent and an id stored with 0 both mean not paid for.
  const auto unlock = payUnlocks_.find(id);
  return unlock != payUnlocks_.end() && unlock->second != 0;
}

bool EntityModle::isItemLevelUnlock(const DictionaryData* row) const {
  return playerLevel() >= (row ? row->getInt("LevelLimit") : 0);
}

bool EntityModle::isItemLevelUnlock(int id) const { return isItemLevelUnlock(getItemData(id)); }

bool EntityModle::isItemUnlock(int id) const { return isItemPayUnlock(id) || isItemLevelUnlock(id); }

bool EntityModle::isItemUnlock(const DictionaryData* row) const {
  // A null row is locked. Going back through the id applies the paid unlock too, which the row
  // form of isItemLevelUnlock leaves out.
  return row && isItemUnlock(row->getInt("Id"));
}

}  // namespace kz
