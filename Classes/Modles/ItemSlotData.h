#pragma once
// One item slot: the item carried (0 for none), the uses it has left and whether this battle's use is paid.
// The player record holds three; the battle state holds its copy for the running battle.

namespace kz {

struct ItemSlotData {
  int itemId = 0;
  int useCount = 0;
  bool paid = false;
  bool operator==(const ItemSlotData&) const = default;
};

}  // namespace kz
