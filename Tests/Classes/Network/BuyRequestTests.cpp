// Purchases: the shop's requests, a store purchase sent at once over a live connection (read by a scripted
// peer) or kept for the next game login and then sent once, the store's failure, and the answers with the
// store order consumed whatever the result.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Classes/JavaCallbacks.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/Network/KZNetwork.h"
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
#include "Tests/Classes/Network/RequestTestFixture.h"
#include "Tests/Classes/Network/ScriptedPeer.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;
using test::intOf;

// The body expected for a store purchase. The item id is 0 in each case; the store's data travels
// as the receipt and its signature in the receiver field.
std::string purchaseBody(const std::string& data, const std::string& signature) {
  return bytes<proto::CSMsgBuyAppItemReq>([&](auto& b) {
    b.set_itemid(0);
    b.set_receipt(data);
    b.set_receiver(signature);
  });
}

// Some tests bind the request to the fixture and read its sends with takeSent; others leave it on
// the shared network and read frames from a peer. Either way, the state of the shared KZNetwork
// decides whether a purchase goes at once or waits.
class Purchases : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    makeModles();
    haveJava({"consumeOrder"});
    listen({kMsgBuyEnergyResult, kMsgChangeCrystalToMoneyResult, kMsgUnlockItemResult, kMsgBuyCrystalResult,
            kMsgResponseWarning});
  }
  void TearDown() override {
    // The network object is shared between tests. A connection left open here could make a later
    // test's purchase go at once where it is expected to wait.
    KZNetwork::sharedKZNetwork()->closeServer();
    RequestTest::TearDown();
  }
  void loginReply() {
    proto::SCMsgLoginRsp login;
    login.set_resultcode(-1);  // any reply, even a refused one, lets the purchase go
    deliver<proto::SCMsgLoginRspEx>(login);
  }
  // A missing message is recorded as a failure before false is returned, so a check that expects
  // false cannot pass just because nothing was posted. EXPECT is used because the ASSERT forms
  // need a function that returns void.
  bool answered(unsigned type) const {
    CCMessage* message = last(type);
    EXPECT_NE(message, nullptr);
    return message && dynamic_cast<engine::Bool*>(message->getData())->getValue();
  }
};

TEST_F(Purchases, SendsTheShopsRequests) {
  BuyRequest* request = bind(BuyRequest::getInstance());
  expectSends({
      {"gold for crystal", [&] { request->sendChangeCrystalToMoney(3); }, 1120,
       bytes<proto::CSMsgExchangeMoneyReq>([](auto& b) { b.set_shopgloditemid(3); })},
      {"energy for crystal", [&] { request->sendBuyPower(2); }, 1087,
       bytes<proto::CSMsgBuyPowerReq>([](auto& b) { b.set_shoppoweritemid(2); })},
      {"an item unlocked", [&] { request->sendUnlockItem(6); }, 1113,
       bytes<proto::CSMsgUnlockItemReq>([](auto& b) { b.set_itemid(6); })},
  });
}

TEST_F(Purchases, AStorePurchaseGoesOutAtOnceOverALiveConnection) {
  test::ScriptedPeer peer;
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  network->setHost("127.0.0.1");
  network->setPort(peer.port());
  network->connectServer();
  // Run during each wait, so that the client's frames go on while the test waits for the peer.
  const auto frames = [this] { step(); };
  ASSERT_TRUE(test::waitUntil([&] { return peer.accept(); }, frames));
  ASSERT_TRUE(test::waitUntil([&] { return network->getState() == kNetworkConnected; }, frames));

  BuyRequest* request = BuyRequest::getInstance();  // on the shared network object
  request->sendBuyCrystal("{\"orderId\":\"GPA.1\"}", "c2lnbmF0dXJl");
  std::optional<test::Frame> frame;
  // The frame is stored inside the condition, so it is still at hand for the checks once the wait
  // ends.
  ASSERT_TRUE(test::waitUntil([&] { return (frame = peer.readFrame()).has_value(); }, frames));
  EXPECT_EQ(frame->id, 1124);
  EXPECT_EQ(frame->body, purchaseBody("{\"orderId\":\"GPA.1\"}", "c2lnbmF0dXJl"));

  // Nothing waits for a login.
  loginReply();
  // The condition never holds, so frames run for the whole wait and a stray second send has time
  // to arrive. The false result is expected and not checked.
  test::waitUntil([] { return false; }, frames, 200);
  EXPECT_FALSE(peer.readFrame().has_value());
}

TEST_F(Purchases, WithoutAConnectionTheLastPurchaseWaitsForTheLoginAndGoesOnce) {
  BuyRequest* request = bind(BuyRequest::getInstance());
  request->sendBuyCrystal("first", "s1");
  // There is room for one waiting purchase: this one takes the place of the first, which is never
  // sent.
  JavaCallbacks::buySuccess("second", "s2");  // the store's callback
  EXPECT_TRUE(takeSent().empty());
  EXPECT_EQ(m_js, "second");
  EXPECT_EQ(m_signature, "s2");

  loginReply();
  // The login reply sends the waiting purchase and ends its wait, so the second reply finds
  // nothing to send. takeSent also empties the record, which keeps the two checks apart.
  EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{{1124, purchaseBody("second", "s2")}}));
  loginReply();
  EXPECT_TRUE(takeSent().empty());
}

TEST_F(Purchases, APurchaseMadeOnceConnectedDoesNotTakeThePlaceOfTheOneThatWaits) {
  BuyRequest* request = bind(BuyRequest::getInstance());
  request->sendBuyCrystal("waiting", "s1");
  test::ScriptedPeer peer;
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  network->setHost("127.0.0.1");
  network->setPort(peer.port());
  network->connectServer();
  // The peer never calls accept here. Only the connected state matters, since the sends are read
  // through the bound request.
  ASSERT_TRUE(test::waitUntil([&] { return network->getState() == kNetworkConnected; }, [this] { step(); }));

  request->sendBuyCrystal("at once", "s2");  // before the login reply
  // With a connection up, this purchase skips the waiting place, so the older one stays there
  // until the login reply.
  EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{{1124, purchaseBody("at once", "s2")}}));
  loginReply();
  EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{{1124, purchaseBody("waiting", "s1")}}));
}

// The shop waits for the answer with its spinner up: a purchase whose connection went before the answer
// goes again once a later connection has logged in, and not after it is answered.
TEST_F(Purchases, APurchaseWhoseConnectionWentUnansweredGoesAgainAfterTheNextLogin) {
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  const auto frames = [this] { step(); };
  std::optional<test::ScriptedPeer> peer;
  // A new connection to a new peer, the old one gone with whatever it carried.
  const auto reconnect = [&] {
    // The old connection is closed before emplace destroys its peer and makes a new one, whose
    // port is then handed to the network.
    network->closeServer();
    peer.emplace();
    network->setHost("127.0.0.1");
    network->setPort(peer->port());
    network->connectServer();
    return test::waitUntil([&] { return peer->accept(); }, frames) &&
           test::waitUntil([&] { return network->getState() == kNetworkConnected; }, frames);
  };
  const auto nothingSent = [&] {
    test::waitUntil([] { return false; }, frames, 50);
    return !peer->readFrame().has_value();
  };
  ASSERT_TRUE(reconnect());
  BuyRequest::getInstance()->sendBuyCrystal("order", "s1");
  // Reading the first frame proves that the purchase went out, and also takes it away, so that
  // nothingSent does not find it later.
  ASSERT_TRUE(test::waitUntil([&] { return peer->readFrame().has_value(); }, frames));
  loginReply();
  EXPECT_TRUE(nothingSent()) << "the same connection may still answer";

  // The purchase went out but was never answered on the old connection, so the login on the new
  // one repeats it with the same data and signature.
  ASSERT_TRUE(reconnect());
  loginReply();
  std::optional<test::Frame> frame;
  ASSERT_TRUE(test::waitUntil([&] { return (frame = peer->readFrame()).has_value(); }, frames));
  EXPECT_EQ(frame->id, 1124);
  EXPECT_EQ(frame->body, purchaseBody("order", "s1"));

  proto::SCMsgBuyAppItemRsp answer;
  answer.set_result(0);
  answer.set_orderid("order");
  // The answer ends the repeats: after it, neither a new connection nor its login sends the
  // purchase again.
  deliver<proto::SCMsgBuyAppItemRspEx>(answer);
  ASSERT_TRUE(reconnect());
  loginReply();
  EXPECT_TRUE(nothingSent()) << "answered";
}

TEST_F(Purchases, AFailedStorePurchaseIsAnnouncedAsFalse) {
  bind(BuyRequest::getInstance());
  // A failure in the store is announced with the same bus message as an answered purchase, and the
  // server is sent nothing.
  JavaCallbacks::buyFail("User canceled.");
  EXPECT_FALSE(answered(kMsgBuyCrystalResult));
  EXPECT_TRUE(takeSent().empty());
}

TEST_F(Purchases, TheStoreOrderIsConsumedWhateverTheAnswer) {
  BuyRequest* request = bind(BuyRequest::getInstance());
  modle<UserModle>().crystal = 5;
  proto::SCMsgBuyAppItemRsp answer;
  answer.set_result(0);
  answer.set_verifyresult(120);
  answer.set_orderid("GPA.1");
  deliver<proto::SCMsgBuyAppItemRspEx>(answer);
  // The verify result is added to the balance: 5 + 120 = 125.
  EXPECT_EQ(modle<UserModle>().crystal, 125);
  EXPECT_TRUE(answered(kMsgBuyCrystalResult));
  EXPECT_EQ(last(kMsgBuyCrystalResult)->getSender(), request);

  // The reused answer still carries a verify result of 120, but a refused one adds nothing, so the
  // balance stays at 125. The result code goes into the warning as ErrorId.
  answer.set_result(-8001);
  answer.set_orderid("GPA.2");
  deliver<proto::SCMsgBuyAppItemRspEx>(answer);
  EXPECT_EQ(modle<UserModle>().crystal, 125);
  EXPECT_FALSE(answered(kMsgBuyCrystalResult));
  EXPECT_EQ(intOf(lastPayload(kMsgResponseWarning), "ErrorId"), -8001);

  // The credited order and the refused one are each consumed once, in the order of their answers.
  const auto consumed = javaCalls("consumeOrder");
  ASSERT_EQ(consumed.size(), 2u);
  EXPECT_EQ(std::get<std::string>(consumed[0].arguments.at(0)), "GPA.1");
  EXPECT_EQ(std::get<std::string>(consumed[1].arguments.at(0)), "GPA.2");
}

TEST_F(Purchases, ShopAnswersAreAnnouncedAsTheirOutcome) {
  bind(BuyRequest::getInstance());
  // Each round answers all three kinds of request, first with success and then with a refusal. The
  // replies are built anew, so nothing carries over.
  for (const int result : {0, -6007}) {
    proto::SCMsgBuyPowerRsp energy;
    energy.set_result(result);
    deliver<proto::SCMsgBuyPowerRspEx>(energy);
    EXPECT_EQ(answered(kMsgBuyEnergyResult), result == 0);
    proto::SCMsgExchangeMoneyRsp gold;
    // The reply names this field shopgolditemid, while the request above has shopgloditemid.
    gold.set_shopgolditemid(3);
    gold.set_result(result);
    deliver<proto::SCMsgExchangeMoneyRspEx>(gold);
    EXPECT_EQ(answered(kMsgChangeCrystalToMoneyResult), result == 0);
    proto::SCMsgUnlockItemRsp item;
    item.set_result(result);
    item.set_itemid(6);
    deliver<proto::SCMsgUnlockItemRspEx>(item);
    EXPECT_EQ(answered(kMsgUnlockItemResult), result == 0);
  }
  // The three refused answers give one warning each, and the three successful ones give none.
  EXPECT_EQ(bus->count(kMsgResponseWarning), 3);
}

}  // namespace
}  // namespace kz
