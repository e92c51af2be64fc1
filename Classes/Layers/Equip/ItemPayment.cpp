/*
 * Works out in one pass what the carried items cost, then, if the gold reaches, marks the slots
 * paid, reports them to the server and takes the gold in a second pass.
 */
#include "Classes/Layers/Equip/ItemPayment.h"

#include "Classes/Config/DataFactory.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"

namespace kz {

namespace {
// Stands for an empty slot in the list sent to the server, where the local slot data uses 0.
constexpr int kEmptySlotItem = -1;
}  // namespace

int ItemPayment::itemGold(int itemId) {
  return DataFactory::sharedDataFactory()->getRowInt(DataTable::kItem, itemId, "Gold");
}

bool ItemPayment::checkItemPay() {
  UserModle& user = *ModleFactory::shardModleFactory()->modle<UserModle>();
  int total = 0;
  // Remembers the free slots for the second loop, so that paySlotItem runs just for those charged
  // here.
  bool paidWithUses[UserModle::kItemSlotCount] = {};
  for (int i = 0; i < UserModle::kItemSlotCount; ++i) {
    const ItemSlotData slot = user.getUserItemSlotData(i);
    if (slot.itemId == 0) continue;
    paidWithUses[i] = slot.paid && slot.useCount > 0;
    if (paidWithUses[i]) continue;
    if (slot.useCount <= 0) user.setSlotItem(i, slot.itemId);  // a new purchase of the item's uses
    total += itemGold(slot.itemId);
  }
  // Items at 100 and 200 make a total of 300; exactly 300 gold is enough, 299 is not.
  if (user.gold < total) {
    Dialog::showDialog(nullptr, LocalizeSystem::sharedLocalizeSystem()->getString(kMoneyLessKey).c_str(), 1,
                       nullptr);
    return false;
  }
  engine::Array* carried = engine::Array::create();
  for (int i = 0; i < UserModle::kItemSlotCount; ++i) {
    const ItemSlotData slot = user.getUserItemSlotData(i);
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::Integer::create(i), "ItemSlotIndex");
    entry->setObject(engine::Integer::create(slot.itemId ? slot.itemId : kEmptySlotItem), "ItemId");
    carried->addObject(entry);
    if (slot.itemId && !paidWithUses[i]) user.paySlotItem(i);
  }
  UserRequest::sharedUserRequest()->sendCarryItems(carried);
  user.gold -= total;  // directly: no change message
  return true;
}

}  // namespace kz
