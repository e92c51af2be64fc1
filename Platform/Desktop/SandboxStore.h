#pragma once
// The desktop's stand-in for the phone's store: a catalogue of crystal products ("vovuva1" up), whose prices
// it reports before the player logs in, and orders that cost nothing. Every purchase is answered on a later
// frame; an order stays unconsumed, and is delivered again on a restore, until the game consumes it after the
// game server credited it. Orders are kept in the home folder, so that they survive a closed game as they
// would in the store. Its receipts are signed as the game server checks them (HMAC-SHA-256 under the store
// key), so that the server credits them. Owned by the desktop Java part; main thread only.

#include <string>
#include <vector>

namespace kz::desktop {

class SandboxStore {
 public:
  static constexpr const char* kFileName = "sandbox-store.plist";
  // The setting that holds the store key, shared with the game server, and the key when it is not set.
  static constexpr const char* kKeySetting = "POMUPIKU_STORE_KEY";
  static constexpr const char* kDefaultKey = "pomupiku-sandbox-store";
  // The store key of this run: the setting when it is set and not empty, else the default.
  static std::string storeKey();

  struct Product {
    int itemId;  // the shop's crystal item; its product id is "vovuva<itemId>" and its price index itemId - 1
    int yen;
  };
  static const std::vector<Product>& catalogue();

  struct Order {
    std::string orderId, productId, purchaseToken;
    long long purchaseTimeMillis = 0;
    // The purchase data as the game server reads them: "product=<id>;order=<id>;token=...;time=<ms>".
    std::string purchaseData() const;
    // The lowercase hexadecimal HMAC-SHA-256 of the purchase data under the key.
    std::string signature(const std::string& key) const;
  };

  // Reads the kept orders from the home folder and reports every price (on a later frame).
  explicit SandboxStore(std::string home);

  // A product of the catalogue is bought at once and its order delivered; any other fails.
  void buy(const std::string& productId, const std::string& price);
  void queryPrice(int index);
  // The order is finished; an order this store does not hold is ignored.
  void consumeOrder(const std::string& orderId);
  // Every unconsumed order is delivered again, oldest first.
  void restoreOrder();

  const std::vector<Order>& unconsumed() const { return orders_; }

 private:
  void load();
  void save() const;
  void deliver(const Order& order) const;

  std::string file_;
  std::vector<Order> orders_;
  int nextOrder_ = 1;
};

}  // namespace kz::desktop
