/*
 * Sends the player's purchases to the game server and announces each answer on the bus as a
 * boolean. Exchanges, energy and unlocks are plain request and answer pairs. A store purchase is
 * also remembered: in m_js and m_signature while it waits for a login, in unanswered_ once it is
 * sent. onLoginRsp sends what is due, and onBuyCrytalRsp settles the order and clears the record.
 */
#include "Classes/Network/BuyRequest.h"

#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/RequestSupport.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgBuyAppItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgBuyPowerReqEx.h"
#include "Libs/Protocol/Message/CSMsgExchangeMoneyReqEx.h"
#include "Libs/Protocol/Message/CSMsgUnlockItemReqEx.h"
#include "Libs/Protocol/Message/SCMsgBuyAppItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgBuyPowerRspEx.h"
#include "Libs/Protocol/Message/SCMsgExchangeMoneyRspEx.h"
#include "Libs/Protocol/Message/SCMsgLoginRspEx.h"
#include "Libs/Protocol/Message/SCMsgUnlockItemRspEx.h"

namespace kz {

std::string m_js;
std::string m_signature;

namespace {

using namespace request;

}  // namespace

BuyRequest* BuyRequest::getInstance() { return getRequest<BuyRequest>(); }

// The login reply is missing from this table because it is listened to only while a store purchase
// is pending, through listenForLogin.
void BuyRequest::registerMessage() {
  static const request::Registration kRegistrations[] = {
      {proto::SCMsgExchangeMoneyRspEx::kId, &BuyRequest::onChangeCrystalToMoneyRsp},
      {proto::SCMsgBuyPowerRspEx::kId, &BuyRequest::onBuyEnergyRsp},
      {proto::SCMsgBuyAppItemRspEx::kId, &BuyRequest::onBuyCrytalRsp},
      {proto::SCMsgUnlockItemRspEx::kId, &BuyRequest::onUnlockItemRsp},
  };
  request::registerAll(getClient(), this, kRegistrations);
}

void BuyRequest::sendChangeCrystalToMoney(int shopGoldItemId) {
  proto::CSMsgExchangeMoneyReq body;
  body.set_shopgloditemid(shopGoldItemId);
  send<proto::CSMsgExchangeMoneyReqEx>(body);
}

void BuyRequest::sendBuyPower(int shopPowerItemId) {
  proto::CSMsgBuyPowerReq body;
  body.set_shoppoweritemid(shopPowerItemId);
  send<proto::CSMsgBuyPowerReqEx>(body);
}

void BuyRequest::sendUnlockItem(int itemId) {
  proto::CSMsgUnlockItemReq body;
  body.set_itemid(itemId);
  send<proto::CSMsgUnlockItemReqEx>(body);
}

void BuyRequest::sendBuyCrystal(const std::string& purchaseData, const std::string& signature) {
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  if (network->getState() == kNetworkConnected) {
    engine::log("sendBuyCrystal  没有断网 发送购买 hello");
    sendPurchase(purchaseData, signature);
    // The connection number is what later tells onLoginRsp whether the answer can still arrive.
    // Only one purchase is remembered, so a newer one replaces the older.
    unanswered_ = Unanswered{purchaseData, signature, network->getConnectionCount()};
    // Listening starts although the purchase has gone out, since the connection may drop before
    // the answer comes.
    listenForLogin();
    return;
  }
  engine::log("sendBuyCrystal 网络断开 注册登录通知 hello");
  m_js = purchaseData;
  m_signature = signature;
  // One registration however many purchases wait: the last one is sent, once.
  waitingForLogin_ = true;
  listenForLogin();
  // The login it waits for must come: with neither a connection nor a login under way the player is asked to
  // log in again.
  KZNetwork::sharedKZNetwork()->reportRequestWithoutConnection();
}

void BuyRequest::onLoginRsp(IProtoMessage*) {
  // A purchase sent on this connection may still be answered on it.
  const int connection = KZNetwork::sharedKZNetwork()->getConnectionCount();
  // A purchase sent on connection 3 is left alone by a login on 3 and sent again by a login on 4.
  // Recording 4 then keeps a second login reply on that connection from sending it once more.
  if (unanswered_ && unanswered_->connection != connection) {
    engine::log("sendBuyCrystal 重登陆 再发送购买 hello");
    sendPurchase(unanswered_->purchaseData, unanswered_->signature);
    unanswered_->connection = connection;
  }
  if (waitingForLogin_) {
    // This flag alone says whether m_js and m_signature are due; the texts themselves stay in
    // place after the send.
    waitingForLogin_ = false;
    engine::log("sendBuyCrystal   登录成功 发送购买 hello");
    sendPurchase(m_js, m_signature);
    // From here the purchase counts as sent, so a further reconnection repeats it until an answer
    // arrives. If an older one was repeated just above, this record takes its place.
    unanswered_ = Unanswered{m_js, m_signature, connection};
  }
  if (!unanswered_) stopListeningForLogin();
}

void BuyRequest::listenForLogin() {
  // The flag keeps repeated purchases from registering the handler again, and
  // stopListeningForLogin from removing one that is not registered.
  if (listeningForLogin_) return;
  listeningForLogin_ = true;
  getClient()->registerMessage(proto::SCMsgLoginRspEx::kId, this, &BuyRequest::onLoginRsp);
}

void BuyRequest::stopListeningForLogin() {
  if (!listeningForLogin_) return;
  listeningForLogin_ = false;
  getClient()->unregisterMessage(proto::SCMsgLoginRspEx::kId, this, &BuyRequest::onLoginRsp);
}

void BuyRequest::sendPurchase(const std::string& purchaseData, const std::string& signature) {
  proto::CSMsgBuyAppItemReq body;
  body.set_itemid(0);
  body.set_receipt(purchaseData);
  // The signature travels in the field named receiver.
  body.set_receiver(signature);
  send<proto::CSMsgBuyAppItemReqEx>(body);
}

// Announces the same message as a refused server answer, so listeners need no separate case.
// Neither a waiting nor an unanswered purchase is touched.
void BuyRequest::buyCrystalFial() { post(kMsgBuyCrystalResult, this, request::boxedBool(false)); }

void BuyRequest::sendBuySkillBook() {}

void BuyRequest::onBuySkillBookRsp(IProtoMessage*) {}

void BuyRequest::onBuyCrytalRsp(IProtoMessage* message) {
  const auto& answer = bodyOf<proto::SCMsgBuyAppItemRsp>(message);
  engine::log("onBuyCrytalRsp");
  const bool passed = KZNetwork::checkResponseResultWarning(answer.result());
  if (passed) {
    // The amount credited is the answer's verifyresult, not anything remembered from the request.
    request::modle<UserModle>().addCrystal(answer.verifyresult());
    engine::log("onBuyCrytalRsp购买成功 hello");
  } else {
    engine::log("onBuyCrytalRsp购买失败  hello");
  }
  // Refused or not, the order is settled: the store must not offer it again.
  InterfaceAndroid::getInstance()->consumeOrder(answer.orderid());
  // Cleared before the result is announced, so a purchase begun in reply to that message keeps its
  // own record.
  unanswered_.reset();
  // Another purchase may still be waiting for a login, and it needs the listener.
  if (!waitingForLogin_) stopListeningForLogin();
  post(kMsgBuyCrystalResult, this, request::boxedBool(passed));
}

// Like the two handlers below, it passes on only whether the server agreed; no balance or item is
// changed here.
void BuyRequest::onBuyEnergyRsp(IProtoMessage* message) {
  const bool passed =
      KZNetwork::checkResponseResultWarning(bodyOf<proto::SCMsgBuyPowerRsp>(message).result());
  post(kMsgBuyEnergyResult, this, request::boxedBool(passed));
}

void BuyRequest::onChangeCrystalToMoneyRsp(IProtoMessage* message) {
  const bool passed =
      KZNetwork::checkResponseResultWarning(bodyOf<proto::SCMsgExchangeMoneyRsp>(message).result());
  post(kMsgChangeCrystalToMoneyResult, this, request::boxedBool(passed));
}

void BuyRequest::onUnlockItemRsp(IProtoMessage* message) {
  const bool passed =
      KZNetwork::checkResponseResultWarning(bodyOf<proto::SCMsgUnlockItemRsp>(message).result());
  post(kMsgUnlockItemResult, this, request::boxedBool(passed));
}

}  // namespace kz
