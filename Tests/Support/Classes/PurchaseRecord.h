#pragma once
// What the store's answers did to the purchase request, in order, while it lives: a purchase that found no
// game connection was kept for the next login ("data|signature"; the request then reports the missing
// connection, bus 57, which only a logged-in player's request does, so a logged-in player is assumed while it
// lives), and a failed purchase was announced as false ("failed"). Header-only.

#include <string>
#include <vector>

#include "Classes/GameGlobals.h"
#include "Classes/Network/BuyRequest.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz::test {

class PurchaseRecord {
 public:
  PurchaseRecord() : loggedIn_(gLoginState), listener_(engine::Ref<Listener>::adopt(new Listener())) {
    gLoginState = true;
    // Made now rather than inside the first answer.
    BuyRequest::getInstance();
    CCMessageManager* bus = CCMessageManager::defaultManager();
    bus->registerReceiver(listener_, kMsgConnectionFailure, nullptr, &Listener::kept, listener_);
    bus->registerReceiver(listener_, kMsgBuyCrystalResult, nullptr, &Listener::result, listener_);
  }
  ~PurchaseRecord() {
    CCMessageManager::defaultManager()->removeReceiver(listener_);
    gLoginState = loggedIn_;
  }
  PurchaseRecord(const PurchaseRecord&) = delete;
  PurchaseRecord& operator=(const PurchaseRecord&) = delete;

  struct Entry {
    std::string data;  // "failed" for a failed purchase
    std::string signature;
  };
  const std::vector<Entry>& entries() const { return listener_->entries; }
  // Each entry as "data|signature", or "failed".
  std::vector<std::string> seen() const {
    std::vector<std::string> texts;
    for (const Entry& entry : entries()) {
      texts.push_back(entry.signature.empty() ? entry.data : entry.data + "|" + entry.signature);
    }
    return texts;
  }
  // The data of each entry, or "failed".
  std::vector<std::string> data() const {
    std::vector<std::string> texts;
    for (const Entry& entry : entries()) texts.push_back(entry.data);
    return texts;
  }
  void clear() { listener_->entries.clear(); }

 private:
  struct Listener : engine::Object {
    void kept(CCMessage*) { entries.push_back({m_js, m_signature}); }
    void result(CCMessage* message) {
      const auto* passed = dynamic_cast<engine::Bool*>(message->getData());
      entries.push_back({passed && !passed->getValue() ? "failed" : "passed", ""});
    }
    std::vector<Entry> entries;
  };

  bool loggedIn_;
  engine::Ref<Listener> listener_;
};

}  // namespace kz::test
