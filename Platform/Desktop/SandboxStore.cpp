/*
 * Sells from a fixed catalogue without money and keeps the open orders in memory, with a property
 * list as their copy on disk. The constructor reads that copy before a purchase can be made, so
 * the order counter carries on where it stopped. buy appends an order, saves and then delivers;
 * restoreOrder delivers the remaining ones through the same path; consumeOrder removes one and
 * saves again. Answers leave through JavaCallbacks.
 */
#include "Platform/Desktop/SandboxStore.h"

#include <algorithm>
#include <cstdlib>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Classes/JavaCallbacks.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"
#include "Platform/Desktop/DeviceId.h"

namespace kz::desktop {

namespace {

constexpr const char* kProductPrefix = "vovuva";
constexpr const char* kOrderPrefix = "SANDBOX.";
constexpr const char* kUnavailable = "Item unavailable. (response: 4:Item Unavailable)";
constexpr std::string_view kTokenLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kTokenLength = 24;
constexpr long long kMillisPerSecond = 1000, kMicrosPerMilli = 1000;

// The stored form: {"NextOrder": n, "Orders": [{"OrderId", "ProductId", "PurchaseToken", "PurchaseTime"}]}.
constexpr const char* kNextOrderKey = "NextOrder";
constexpr const char* kOrdersKey = "Orders";
constexpr const char* kOrderIdKey = "OrderId";
constexpr const char* kProductIdKey = "ProductId";
constexpr const char* kTokenKey = "PurchaseToken";
constexpr const char* kTimeKey = "PurchaseTime";

std::string productId(int itemId) { return kProductPrefix + std::to_string(itemId); }

// The pointer leads into the catalogue's static vector, so it stays good for the whole run; null
// means that no product has this id. Ids are compared whole: "vovuva3" finds item 3, "vovuva7"
// finds nothing.
const SandboxStore::Product* findProduct(const std::string& id) {
  const auto& all = SandboxStore::catalogue();
  const auto found =
      std::find_if(all.begin(), all.end(), [&](const auto& p) { return productId(p.itemId) == id; });
  return found == all.end() ? nullptr : &*found;
}

std::string text(const engine::Dictionary* dictionary, const char* key) {
  const engine::String* value = dictionary ? dictionary->valueForKey(key) : nullptr;
  return value ? value->getValue() : std::string();
}

}  // namespace

const std::vector<SandboxStore::Product>& SandboxStore::catalogue() {
  static const std::vector<Product> products = {{1, 120},  {2, 360},  {3, 600},
                                                {4, 1200}, {5, 3000}, {6, 6000}};
  return products;
}

std::string SandboxStore::storeKey() {
  const char* key = std::getenv(kKeySetting);
  return key != nullptr && *key != '\0' ? key : kDefaultKey;
}

// The signature covers this exact text, so a change of field order or separator here must be
// matched by whatever reads and checks it.
std::string SandboxStore::Order::purchaseData() const {
  return "product=" + productId + ";order=" + orderId + ";token=" + purchaseToken +
         ";time=" + std::to_string(purchaseTimeMillis);
}

std::string SandboxStore::Order::signature(const std::string& key) const {
  const std::string data = purchaseData();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &length);
  static constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string hex;
  // SHA-256 sets length to 32, which gives 64 characters. The high half of a byte comes first:
  // 0x3f becomes "3f".
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHexDigits[digest[i] >> 4];
    hex += kHexDigits[digest[i] & 0xf];
  }
  return hex;
}

SandboxStore::SandboxStore(std::string home) : file_(std::move(home)) {
  if (!file_.ends_with('/')) file_ += '/';
  file_ += kFileName;
  load();
  for (const Product& product : catalogue()) {
    // Price indexes start at 0 and item ids at 1, so item 1 at 120 yen goes out as index 0 with
    // the text "120".
    JavaCallbacks::postSetPrice(product.itemId - 1, std::to_string(product.yen));
  }
}

void SandboxStore::buy(const std::string& id, const std::string& price) {
  const Product* product = findProduct(id);
  if (!product) {
    engine::log("sandbox store: no product %s", id.c_str());
    JavaCallbacks::postBuyFail(kUnavailable);
    return;
  }
  // One clock reading serves both the order id and the purchase time. At 1700000000 s and 250000
  // µs with the counter at 3, the id is "SANDBOX.1700000000.3", the time is 1700000000250 ms, and
  // the counter moves on to 4.
  const timeval now = engine::Clock::wallTime();
  // The second keeps two homes' orders apart at the server, which credits each order id once.
  Order order{kOrderPrefix + std::to_string(now.tv_sec) + "." + std::to_string(nextOrder_++), id,
              randomText(kTokenLetters, kTokenLength),
              now.tv_sec * kMillisPerSecond + now.tv_usec / kMicrosPerMilli};
  engine::log("sandbox store: %s bought for %s (no money taken), order %s", id.c_str(), price.c_str(),
              order.orderId.c_str());
  // Saved before it is delivered: if the game closes before the answer is handled, the next start
  // can load the order and restoreOrder can deliver it.
  orders_.push_back(order);
  save();
  deliver(order);
}

void SandboxStore::queryPrice(int index) {
  for (const Product& product : catalogue()) {
    if (product.itemId - 1 == index) JavaCallbacks::postSetPrice(index, std::to_string(product.yen));
  }
}

void SandboxStore::consumeOrder(const std::string& orderId) {
  // remove_if keeps the remaining orders in sequence, which the oldest-first delivery of
  // restoreOrder rests on. When nothing matches, the file is not written again.
  const auto kept =
      std::remove_if(orders_.begin(), orders_.end(), [&](const Order& o) { return o.orderId == orderId; });
  if (kept == orders_.end()) return;
  orders_.erase(kept, orders_.end());
  engine::log("sandbox store: order %s consumed", orderId.c_str());
  save();
}

void SandboxStore::restoreOrder() {
  for (const Order& order : orders_) deliver(order);
}

void SandboxStore::deliver(const Order& order) const {
  // The key is read again for each delivery, so an order kept from an earlier run is signed with
  // the key of this one.
  JavaCallbacks::postBuySuccess(order.purchaseData(), order.signature(storeKey()));
}

void SandboxStore::load() {
  if (!engine::FileUtils::shared().isFileExist(file_)) return;
  const engine::Dictionary* root = engine::PropertyList::dictionaryFromFile(file_);
  // A missing counter leaves the initial 1, and a stored zero or negative one is raised to 1.
  if (const engine::String* next = root->valueForKey(kNextOrderKey))
    nextOrder_ = std::max(1, next->intValue());
  const auto* orders = dynamic_cast<const engine::Array*>(root->objectForKey(kOrdersKey));
  for (size_t i = 0; orders && i < orders->count(); ++i) {
    const auto* entry = dynamic_cast<const engine::Dictionary*>(orders->objectAtIndex(i));
    // An entry that is not a dictionary gives empty texts here, and the test of the order id below
    // then drops it.
    Order order{text(entry, kOrderIdKey), text(entry, kProductIdKey), text(entry, kTokenKey)};
    const engine::String* time = entry ? entry->valueForKey(kTimeKey) : nullptr;
    order.purchaseTimeMillis = time ? time->int64Value() : 0;
    if (!order.orderId.empty()) orders_.push_back(order);
  }
}

void SandboxStore::save() const {
  auto* root = engine::Dictionary::create();
  // buy has already advanced the counter, so the stored value is the number of the next order, not
  // of the last one.
  root->setObject(engine::Integer::create(nextOrder_), kNextOrderKey);
  auto* orders = engine::Array::create();
  for (const Order& order : orders_) {
    auto* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(order.orderId), kOrderIdKey);
    entry->setObject(engine::String::create(order.productId), kProductIdKey);
    entry->setObject(engine::String::create(order.purchaseToken), kTokenKey);
    entry->setObject(engine::Int64::create(order.purchaseTimeMillis), kTimeKey);
    orders->addObject(entry);
  }
  root->setObject(orders, kOrdersKey);
  if (!engine::PropertyList::writeToFile(root, file_)) {
    engine::log("sandbox store: the orders could not be kept in %s", file_.c_str());
  }
}

}  // namespace kz::desktop
