/*
 * Sells energy and gold for crystals, and credits crystals for signed store receipts. The two
 * crystal purchases follow one path: look the item up in its list, change a copy of the player,
 * commit the copy and answer with a result code. A receipt is first verified, then matched to a
 * listed product, then checked against the orders table, so that one order pays out once. The
 * prices pushed to the client are cut to whole crystals by the same function that the purchases
 * charge with.
 */
#include "Server/Domains/Shop.h"

#include <sstream>

#include "Libs/Protocol/Message/CSMsgBuyAppItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgBuyPowerReqEx.h"
#include "Libs/Protocol/Message/CSMsgExchangeMoneyReqEx.h"
#include "Libs/Protocol/Message/SCMsgBuyAppItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgBuyPowerRspEx.h"
#include "Libs/Protocol/Message/SCMsgExchangeMoneyRspEx.h"
#include "Libs/Protocol/Message/SCMsgShopItemNotEx.h"
#include "Server/Core/Crypto.h"
#include "Server/Core/Log.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kNotEnoughJewelPower = -6007;
constexpr int kNoSuchPowerItem = -6008;
constexpr int kNotEnoughJewelGold = -10001;
constexpr int kNoSuchGoldItem = -10002;
constexpr int kStoreFailed = -12002;
constexpr int kStoreNoSuchItem = -12003;
constexpr int kReceiptUsed = -12006;
constexpr int kReceiptInvalid = -12007;
constexpr size_t kMaxReceipt = 1024;

// A linear search that returns the first entry with the id. The pointer refers into the caller's
// list, so the list must outlive its use; null means the id is not on sale.
const ServerData::ShopItem* find(const std::vector<ServerData::ShopItem>& items, int id) {
  for (const auto& item : items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// A price in crystals as the client compares it: the whole part of the list's cost.
int64_t wholeCost(const ServerData::ShopItem& item) { return static_cast<int64_t>(item.cost); }
}  // namespace

Shop::Shop(Game& game) : game_(game) {
  // The order id is the primary key, so a second insert of the same order fails even if the lookup
  // before it found nothing.
  game_.db.execute(
      "CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, account INTEGER NOT NULL, product TEXT NOT "
      "NULL, "
      "crystals INTEGER NOT NULL, time INTEGER NOT NULL)");
}

// Recomputes the HMAC of the whole receipt text and only then splits it into `name=value` pairs
// parted by semicolons. For example `product=a;order=7` gives product `a` and order `7`.
std::optional<Shop::Receipt> Shop::verify(const std::string& receipt, const std::string& signature,
                                          const std::string& key) {
  // The size is bounded before any hashing is done. An empty key refuses every receipt, so a
  // server without a store key credits nothing.
  if (receipt.empty() || receipt.size() > kMaxReceipt || key.empty()) return std::nullopt;
  // The signature covers the raw text, so it must be checked on the receipt exactly as received,
  // before any field is read from it.
  if (!crypto::equalTexts(crypto::hmacSha256Hex(key, receipt), signature)) return std::nullopt;
  Receipt parsed;
  std::istringstream stream(receipt);
  for (std::string pair; std::getline(stream, pair, ';');) {
    const size_t equals = pair.find('=');
    // A piece without an equals sign is skipped rather than failing the receipt. Unknown names are
    // ignored as well, and a repeated name keeps its last value.
    if (equals == std::string::npos) continue;
    const std::string name = pair.substr(0, equals);
    // The split is at the first equals sign, so a value may itself contain more of them.
    const std::string value = pair.substr(equals + 1);
    if (name == "product")
      parsed.product = value;
    else if (name == "order")
      parsed.order = value;
  }
  // Both fields are required: the product chooses what is credited, and the order is the key that
  // stops a second credit.
  if (parsed.product.empty() || parsed.order.empty()) return std::nullopt;
  return parsed;
}

void Shop::routes(Router& router) {
  router.on<CSMsgBuyPowerReqEx, SCMsgBuyPowerRspEx>(
      [this](Session& session, const CSMsgBuyPowerReq& request) {
        const auto* item = find(game_.data.shop(ServerData::kShopEnergy), request.shoppoweritemid());
        // All changes go to this copy, so a refused purchase leaves the session's player as it
        // was.
        Player next = *session.player;
        int result = 0;
        if (item == nullptr)
          result = kNoSuchPowerItem;
        else if (next.crystal < wholeCost(*item))
          result = kNotEnoughJewelPower;
        if (result == 0) {
          next.crystal -= wholeCost(*item);
          next.power += item->number;
          // Energy may be bought past the full mark. From that mark up there is nothing to wait
          // for, so the time of the next point is cleared.
          if (next.power >= Progress::kFullEnergy) next.powerNextAt = 0;
          if (!game_.commit(session, next)) result = -1;
        }
        SCMsgBuyPowerRsp answer;
        answer.set_result(result);
        // A zero result implies that the item was found, so the pointer is read only in that case.
        answer.set_buycount(result == 0 ? item->number : 0);
        // Read from the session after the commit, not from the copy, so a refused purchase reports
        // the energy the player really has.
        answer.set_curcount(session.player->power);
        session.send<SCMsgBuyPowerRspEx>(answer);
      },
      [](SCMsgBuyPowerRsp& answer, int code) {
        answer.set_result(code);
        answer.set_buycount(0);
        answer.set_curcount(0);
      });

  router.on<CSMsgExchangeMoneyReqEx, SCMsgExchangeMoneyRspEx>(
      [this](Session& session, const CSMsgExchangeMoneyReq& request) {
        const auto* item = find(game_.data.shop(ServerData::kShopGold), request.shopgloditemid());
        Player next = *session.player;
        int result = 0;
        if (item == nullptr)
          result = kNoSuchGoldItem;
        else if (next.crystal < wholeCost(*item))
          result = kNotEnoughJewelGold;
        if (result == 0) {
          next.crystal -= wholeCost(*item);
          next.gold += item->number;
          if (!game_.commit(session, next)) result = -1;
        }
        SCMsgExchangeMoneyRsp answer;
        answer.set_shopgolditemid(request.shopgloditemid());
        answer.set_result(result);
        session.send<SCMsgExchangeMoneyRspEx>(answer);
      },
      [](SCMsgExchangeMoneyRsp& answer, int code) {
        answer.set_shopgolditemid(0);
        answer.set_result(code);
      });

  router.on<CSMsgBuyAppItemReqEx, SCMsgBuyAppItemRspEx>(
      [this](Session& session, const CSMsgBuyAppItemReq& request) {
        SCMsgBuyAppItemRsp answer;
        answer.set_result(0);
        answer.set_verifyresult(0);
        // The client consumes the order it gets back whatever the result, so an order goes back only when it
        // is settled: credited now, or credited before.
        answer.set_orderid("");
        // The request's receiver field carries the signature of the receipt.
        const auto receipt = verify(request.receipt(), request.receiver(), game_.options.storeKey);
        const ServerData::ShopItem* item = nullptr;
        if (receipt) {
          for (const auto& offered : game_.data.shop(ServerData::kShopCrystal)) {
            // The loop does not stop at a match, so if two entries shared a product id the later
            // one would be used.
            if (offered.pid == receipt->product) item = &offered;
          }
        }
        if (!receipt) {
          logLine("refusing a store receipt whose signature does not hold");
          answer.set_result(kReceiptInvalid);
        } else if (item == nullptr) {
          answer.set_result(kStoreNoSuchItem);
        } else {
          // The lookup goes by order id alone, not by account, so an order credited to one player
          // is settled for everyone.
          Statement& used = game_.db.prepare("SELECT 1 FROM orders WHERE id = ?1");
          used.bind(1, std::string_view(receipt->order));
          const bool settled = used.step();
          // Ends the read before the same database is written to below; `settled` already holds
          // the answer.
          used.reset();
          if (settled) {
            answer.set_result(kReceiptUsed);
            answer.set_orderid(receipt->order);
          } else {
            Player next = *session.player;
            // The amount comes from the server's own list; the receipt only names the product.
            next.crystal += item->number;
            try {
              // The order row and the player's new balance are written in one transaction. Written
              // apart, a failure between them could leave an order marked as used without its
              // crystals, or crystals without their order.
              game_.db.transaction([&] {
                game_.db
                    .prepare(
                        "INSERT INTO orders (id, account, product, crystals, time) VALUES (?1, ?2, ?3, ?4, "
                        "?5)")
                    .bind(1, std::string_view(receipt->order))
                    .bind(2, next.id)
                    .bind(3, std::string_view(receipt->product))
                    .bind(4, static_cast<int64_t>(item->number))
                    .bind(5, game_.now())
                    .run();
                game_.players.save(next);
              });
              // Reached only when the transaction did not throw, so the session never shows
              // crystals that were not stored.
              session.player = next;
              // On success this field carries the number of crystals credited, for example 60 for
              // an item of 60; in the other outcomes it stays 0.
              answer.set_verifyresult(item->number);
              answer.set_orderid(receipt->order);
            } catch (const std::exception& error) {
              logLine("crediting a store order failed: {}", error.what());
              answer.set_result(kStoreFailed);
            }
          }
        }
        session.send<SCMsgBuyAppItemRspEx>(answer);
      },
      [](SCMsgBuyAppItemRsp& answer, int code) {
        answer.set_result(code);
        answer.set_verifyresult(0);
        answer.set_orderid("");
      });
}

// Sends one notice per list, three in all, each tagged with its shop type.
void Shop::push(Session& session) {
  for (int type : {ServerData::kShopGold, ServerData::kShopCrystal, ServerData::kShopEnergy}) {
    SCMsgShopItemNot notice;
    notice.set_shoptype(type);
    for (const auto& item : game_.data.shop(type)) {
      auto* entry = notice.add_shopitems();
      entry->set_itemid(item.id);
      // The whole part is sent, so a listed cost of 4.9 is shown as 4, the same number the gold
      // and energy purchases compare and deduct.
      entry->set_cost(static_cast<double>(wholeCost(item)));
      entry->set_number(item.number);
      if (!item.pid.empty()) entry->set_pid(item.pid);
      if (!item.name.empty()) entry->set_name(item.name);
    }
    session.send<SCMsgShopItemNotEx>(notice);
  }
}

}  // namespace server
