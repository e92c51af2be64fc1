#pragma once
// The request object of everything the player buys: crystals bought in the phone's store (the store's
// purchase data and signature passed on to the game server, which checks them and credits the crystals),
// energy and gold bought with crystals, and items unlocked by payment. The answers are announced on the bus
// as booleans for the shop screen and the item list.
//
// A singleton made on first use (BaseRequest::getRequest) and kept for the process. A store purchase that
// arrives while the game connection is down waits for the next game login reply; one sent whose connection
// went before its answer came goes again after a login on a later connection (the server credits an order
// once), since the shop waits for its answer with the spinner up.

#include <optional>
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
  // Missing skill books are paid for with crystal inside the skill level-up (UserRequest::UpdateSkill), so
  // these two do nothing, and the answer handler is not registered.
  void sendBuySkillBook();
  void onBuySkillBookRsp(Oro::Game::Protocol::IProtoMessage* message);

  void onChangeCrystalToMoneyRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onBuyEnergyRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onBuyCrytalRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onUnlockItemRsp(Oro::Game::Protocol::IProtoMessage* message);
  // For any game login reply while a purchase waits, or one sent on an earlier connection is unanswered:
  // sends them.
  void onLoginRsp(Oro::Game::Protocol::IProtoMessage* message);

 private:
  void sendPurchase(const std::string& purchaseData, const std::string& signature);
  void listenForLogin();
  void stopListeningForLogin();

  bool waitingForLogin_ = false;
  bool listeningForLogin_ = false;
  // The purchase sent and not answered yet, and the connection it went on.
  struct Unanswered {
    std::string purchaseData, signature;
    int connection = 0;
  };
  std::optional<Unanswered> unanswered_;
};

}  // namespace kz
