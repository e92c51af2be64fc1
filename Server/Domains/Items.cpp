/*
 * Handles the items a player carries into battle and those unlocked for crystals. A carry request
 * is applied slot by slot to a copy of the player while one net price is summed up, and gold and
 * slots are committed together only if every entry was valid. Unlocking checks the item and the
 * crystals before it makes its copy. push() reports the resulting slots and unlocked items to the
 * client.
 */
#include "Server/Domains/Items.h"

#include <algorithm>

#include "Libs/Protocol/Message/CSMsgCarryItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgUnlockItemReqEx.h"
#include "Libs/Protocol/Message/SCMsgCarryItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgUnlockItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgUserItemNotEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kEmptySlot = -1;
constexpr int kNoEnoughMoney = -1001;
constexpr int kItemNotFound = -1003;
constexpr int kSlotInvalid = -1004;
constexpr int kItemUnlocked = -1011;
constexpr int kItemNotUnlocked = -1012;
constexpr int kUnknownError = -1;

// Either way is enough: the level reaching the item's limit, or the id being in the unlocked list.
// At level 10 an item with limit 10 is open.
bool isUnlocked(const Player& player, const GameTables::Item& item) {
  return player.level >= item.levelLimit ||
         std::find(player.unlockedItems.begin(), player.unlockedItems.end(), item.id) !=
             player.unlockedItems.end();
}
}  // namespace

void Items::routes(Router& router) {
  router.on<CSMsgCarryItemReqEx, SCMsgCarryItemRspEx>(
      [this](Session& session, const CSMsgCarryItemReq& request) {
        Player next = *session.player;
        // The net price of the whole request; it falls below zero when refunds exceed purchases,
        // and then gold grows.
        int64_t cost = 0;
        int result = 0;
        // Each slot may appear once per request. This array must stay as long as the player's
        // slots, since it is indexed by the same number.
        std::array<bool, 3> seen{};
        for (const auto& entry : request.carryitems()) {
          const int slotIndex = entry.fieldid();
          if (slotIndex < 0 || slotIndex >= static_cast<int>(next.slots.size()) || seen[slotIndex]) {
            result = kSlotInvalid;
            break;
          }
          seen[slotIndex] = true;
          Player::Slot& slot = next.slots[slotIndex];
          const GameTables::Item* held = game_.tables.item(slot.item);
          // Both -1 and 0 empty the slot. With a price of 300 gold for 5 uses, taking the item out
          // with 5 left gives back 300, with 4 left nothing.
          if (entry.itemid() == kEmptySlot || entry.itemid() == 0) {
            // A paid item taken out with all its uses is given back, as the equipment screen does.
            if (held != nullptr && slot.uses > 0 && slot.uses == held->buyCount) cost -= held->gold;
            slot = {};
            continue;
          }
          const GameTables::Item* item = game_.tables.item(entry.itemid());
          if (item == nullptr) {
            result = kItemNotFound;
            break;
          }
          if (!isUnlocked(next, *item)) {
            result = kItemNotUnlocked;
            break;
          }
          // Choosing the same item again is free while uses remain, and does not top them up: 2
          // uses left stay 2.
          if (slot.item == item->id && slot.uses > 0) continue;  // paid, with uses left
          // Replacing an untouched item refunds it before the new one is charged: a 300 gold item
          // swapped for one of 500 costs 200 net.
          if (held != nullptr && slot.uses > 0 && slot.uses == held->buyCount) cost -= held->gold;
          slot = {item->id, item->buyCount};
          cost += item->gold;
        }
        // Checked only after all entries, so refunds help to pay for purchases wherever they stand
        // in the request.
        if (result == 0 && next.gold < cost) result = kNoEnoughMoney;
        if (result == 0) {
          next.gold -= cost;
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgCarryItemRsp answer;
        answer.set_result(result);
        session.send<SCMsgCarryItemRspEx>(answer);
      },
      [](SCMsgCarryItemRsp& answer, int code) { answer.set_result(code); });

  router.on<CSMsgUnlockItemReqEx, SCMsgUnlockItemRspEx>(
      [this](Session& session, const CSMsgUnlockItemReq& request) {
        const GameTables::Item* item = game_.tables.item(request.itemid());
        const Player& player = *session.player;
        int result = 0;
        // An item already open by level is refused too, so no crystals are spent on it. Crystals
        // equal to the price are enough.
        if (item == nullptr)
          result = kItemNotFound;
        else if (isUnlocked(player, *item))
          result = kItemUnlocked;
        else if (player.crystal < item->unlockMoney)
          result = kNoEnoughMoney;
        if (result == 0) {
          Player next = player;
          next.crystal -= item->unlockMoney;
          next.unlockedItems.push_back(item->id);
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgUnlockItemRsp answer;
        answer.set_result(result);
        answer.set_itemid(request.itemid());
        session.send<SCMsgUnlockItemRspEx>(answer);
      },
      [](SCMsgUnlockItemRsp& answer, int code) {
        answer.set_result(code);
        answer.set_itemid(0);
      });
}

void Items::push(Session& session) {
  const Player& player = *session.player;
  SCMsgUserItemNot notice;
  for (size_t i = 0; i < player.slots.size(); ++i) {
    const Player::Slot& slot = player.slots[i];
    // A used-up item stays chosen (the client buys its uses again before the next battle): listed with 0.
    if (slot.item == 0) continue;
    auto* info = notice.add_items();
    info->set_itemid(slot.item);
    info->set_count(slot.uses);
    // The slot's position is sent because empty slots are skipped: with slots 0 and 2 filled, the
    // client gets fields 0 and 2.
    info->set_field(static_cast<int>(i));
  }
  // Items open by level alone are not in this list.
  for (int id : player.unlockedItems) notice.add_unlockitems(id);
  session.send<SCMsgUserItemNotEx>(notice);
}

}  // namespace server
