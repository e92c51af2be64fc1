#pragma once

#include <optional>
#include <string>

namespace server {

class Game;
class Router;
struct Session;

// The shop domain: its three lists, energy and gold bought with crystals, and crystals bought through the
// store, whose receipts (the desktop stand-in's sandbox receipts, docs/store-receipts.md) are verified here
// and credited once per order.
class Shop {
 public:
  explicit Shop(Game& game);
  void routes(Router& router);
  // The gold, crystal and energy lists.
  void push(Session& session);

  // A verified sandbox receipt: its product and order.
  struct Receipt {
    std::string product, order;
  };
  // The receipt when its signature holds under `key`, else nothing.
  static std::optional<Receipt> verify(const std::string& receipt, const std::string& signature,
                                       const std::string& key);

 private:
  Game& game_;
};

}  // namespace server
