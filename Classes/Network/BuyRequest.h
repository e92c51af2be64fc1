#pragma once
// The request object of everything the player buys: crystals bought in the phone's store (the store's
// purchase data and signature passed on to the game server, which checks them and credits the crystals),
// energy and gold bought with crystals, and items unlocked by payment. The answers are announced on the bus
// as booleans for the shop screen and the item list.
//
// A singleton made on first use (BaseRequest::getRequest) and kept for the process. A store purchase that
// arrives while the game connection is down waits for the next game login reply.

#include <string>

#include "Classes/Network/BaseRequest.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

// The store purchase that waits for the game login: the purchase data and its signature, copied.
extern std::string m_js;
extern std::string m_signature;

class BuyRequest : public BaseRequest {
 public:
  static BuyRequest* getInstance();
  void registerMessage() override;

  void sendChangeCrystalToMoney(int shopGoldItemId);
  void sendBuyPower(int shopPowerItemId);
  void sendUnlockItem(int itemId);
  // At once while connected, else after the next game login reply (only the last such purchase is kept).
  void sendBuyCrystal(const std::string& purchaseData, const std::string& signature);
  // The store refused or the player cancelled: kMsgBuyCrystalResult with false.
  void buyCrystalFial();

  void onChangeCrystalToMoneyRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onBuyEnergyRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onBuyCrytalRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onUnlockItemRsp(Oro::Game::Protocol::IProtoMessage* message);
  // One-shot, for any game login reply while a purchase waits: sends it.
  void onLoginRsp(Oro::Game::Protocol::IProtoMessage* message);

 private:
  void sendPurchase(const std::string& purchaseData, const std::string& signature);

  bool waitingForLogin_ = false;
};

}  // namespace kz
