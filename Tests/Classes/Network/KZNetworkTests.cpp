// The network object: connection events as state and bus messages, sending, the handler table and its
// dispatch order, and the result checks and reward lists that every reply handler uses.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/GameGlobals.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Scenes/StartScene.h"
#include "Engine/Core/Array.h"
#include "Engine/Scene/Scene.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/PublicDefine.pb.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRspEx.h"
#include "Tests/Classes/Network/NetworkTest.h"

namespace kz::test {
namespace {

using namespace Oro::DiraduvER::Protocol;
using Oro::Game::Protocol::IProtoMessage;

// Tests KZNetwork, the shared object that turns connection events into a state and bus messages
// and passes received messages to registered handlers. The fixture points it at a scripted peer,
// records five kinds of bus message and runs frames until the expected one has come, since the
// work is done frame by frame. The network object and the bus outlive each test, so handlers,
// receivers, the port and the login flag must be put back. The last tests cover static helpers
// that reply handlers share, and several network objects living side by side.
constexpr int kAttackId = SCMsgAttackNotEx::kId;

SCMsgAttackNot attack(int param) {
  SCMsgAttackNot body;
  body.set_attackparam(param);
  return body;
}

// Records which handler ran and with which attack value, then calls onCall, so a test can change
// the handler table or the connection from inside a dispatch. The record is made first, so onCall
// already finds the current value at the end of params.
class Handlers : public engine::Object {
 public:
  void first(IProtoMessage* message) { note("first", message); }
  void second(IProtoMessage* message) { note("second", message); }
  void third(IProtoMessage* message) { note("third", message); }

  std::vector<std::string> calls;
  std::vector<int> params;
  std::function<void(const std::string&)> onCall;

 private:
  void note(const std::string& name, IProtoMessage* message) {
    calls.push_back(name);
    if (message->getId() == kAttackId)
      params.push_back(static_cast<SCMsgAttackNot*>(message->getMessage())->attackparam());
    if (onCall) onCall(name);
  }
};

class KZNetworkTest : public NetworkTest {
 protected:
  void SetUp() override {
    NetworkTest::SetUp();
    network()->setHost("127.0.0.1");
    network()->setPort(peer.port());
    handlers = engine::Ref<Handlers>::adopt(new Handlers());
    bus = BusLog::listen({kMsgConnectionReady, kMsgConnectionFailure, kMsgConnectionBreak, kMsgResponseError,
                          kMsgResponseWarning});
  }
  void TearDown() override {
    // The handler table belongs to the shared network object, so entries for this test's handlers
    // must go before the handlers do.
    network()->unregisterMessageAllForTarget(handlers);
    network()->closeServer();
    bus->stop();
    NetworkTest::TearDown();
  }
  KZNetwork* network() { return KZNetwork::sharedKZNetwork(); }
  void connect() {
    network()->connectServer();
    ASSERT_TRUE(frameUntil([&] { return peer.accept(); }));
    // True at once when an earlier ready message was recorded, so a test that connects again waits
    // for a count of 2 itself.
    ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionReady) > 0; }));
  }

  ScriptedPeer peer;
  engine::Ref<Handlers> handlers;
  engine::Ref<BusLog> bus;
};

TEST_F(KZNetworkTest, ReadyMakesItConnectedAndBreakOrFailurePostsWithTheStateAlreadyIdle) {
  std::vector<NetworkState> statesSeen;
  connect();
  EXPECT_EQ(network()->getState(), kNetworkConnected);
  EXPECT_EQ(bus->last(kMsgConnectionReady)->getSender(), network());

  struct Probe : engine::Object {
    std::function<void()> call;
    void on(CCMessage*) { call(); }
  };
  auto probe = engine::Ref<Probe>::adopt(new Probe());
  // Reads the state inside the receiver, at the moment of the message. It must already be idle, so
  // that a receiver that wants to reconnect does not find the old connection in its way.
  probe->call = [&] { statesSeen.push_back(network()->getState()); };
  for (unsigned type : {kMsgConnectionBreak, kMsgConnectionFailure}) {
    CCMessageManager::defaultManager()->registerReceiver(probe, type, nullptr, &Probe::on);
  }
  peer.close();
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionBreak) == 1; }));
  auto* code = dynamic_cast<engine::Integer*>(bus->last(kMsgConnectionBreak)->getData());
  ASSERT_TRUE(code);
  EXPECT_EQ(code->getValue(), 0);
  EXPECT_FALSE(network()->isConnected());

  const int livePort = peer.port();
  {
    // Its port is free again after the block, so the next connect is refused and gives a failure
    // instead of a break.
    ScriptedPeer gone;
    network()->setPort(gone.port());
  }
  network()->connectServer();
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionFailure) == 1; }));
  EXPECT_EQ(bus->last(kMsgConnectionFailure)->getSender(), network());
  EXPECT_EQ(statesSeen, (std::vector<NetworkState>{kNetworkIdle, kNetworkIdle}));
  EXPECT_FALSE(network()->isConnected());
  network()->setPort(livePort);
  CCMessageManager::defaultManager()->removeReceiver(probe);
}

TEST_F(KZNetworkTest, SendsOnlyWhileConnectedAndDropsTheRestWithALogLine) {
  // Of three sends, before connecting, while connecting and when connected, only the third may
  // reach the peer. Nothing is kept for later, unlike in a bare Connection.
  network()->sendMessage(std::make_unique<SCMsgAttackNotEx>(attack(1)));
  network()->connectServer();
  // Connecting but not yet connected: still dropped.
  network()->sendMessage(std::make_unique<SCMsgAttackNotEx>(attack(2)));
  ASSERT_TRUE(frameUntil([&] { return peer.accept(); }));
  ASSERT_TRUE(frameUntil([&] { return network()->getState() == kNetworkConnected; }));
  network()->sendMessage(std::make_unique<SCMsgAttackNotEx>(attack(3)));
  std::optional<Frame> frame;
  ASSERT_TRUE(frameUntil([&] { return (frame = peer.readFrame()).has_value(); }));
  SCMsgAttackNot body;
  ASSERT_TRUE(frame->parse(body));
  EXPECT_EQ(body.attackparam(), 3);
  // Gives the first two messages time to turn up late, in case they had been queued and not
  // dropped.
  settle();
  EXPECT_FALSE(peer.readFrame().has_value());
}

// A logged-in game whose connection went learns of it at its next request, rather than waiting for an answer
// that never comes; a request before the login or while a connection is under way is dropped as before.
TEST_F(KZNetworkTest, ADroppedRequestOfALoggedInGameReportsTheLostConnection) {
  const auto dropped = [&] { network()->sendMessage(std::make_unique<SCMsgAttackNotEx>(attack(1))); };
  dropped();
  EXPECT_EQ(bus->count(kMsgConnectionFailure), 0) << "not logged in yet";

  gLoginState = true;
  connect();
  peer.close();
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionBreak) == 1; }));
  dropped();
  // Checked without running a frame, so the failure must be posted from within sendMessage.
  EXPECT_EQ(bus->count(kMsgConnectionFailure), 1);
  EXPECT_EQ(bus->last(kMsgConnectionFailure)->getSender(), network());

  // While this attempt is under way the loss is already being dealt with, so the count stays at 1.
  network()->connectServer();
  dropped();
  EXPECT_EQ(bus->count(kMsgConnectionFailure), 1) << "connecting";
  gLoginState = false;
}

TEST_F(KZNetworkTest, ConnectingTwiceMakesOneConnection) {
  connect();
  // A call while connected must do nothing; the peer therefore sees a single accept in all.
  network()->connectServer();
  settle();
  EXPECT_FALSE(peer.accept());
  EXPECT_EQ(peer.accepted(), 1);
  EXPECT_EQ(bus->count(kMsgConnectionReady), 1);
}

TEST_F(KZNetworkTest, HandlersRunLastRegisteredFirstAndTheWalkSurvivesChanges) {
  connect();
  network()->registerMessage(kAttackId, handlers, &Handlers::first);
  network()->registerMessage(kAttackId, handlers, &Handlers::second);
  network()->registerMessage(kAttackId, handlers, &Handlers::third);
  // The table holds first, second, third and is walked from the end. While third runs, it removes
  // itself and second and adds itself again, which leaves first, third. The walk goes on to first
  // without calling second or the new entry. The next message walks the new table and again gives
  // third, first.
  handlers->onCall = [&](const std::string& name) {
    if (name != "third") return;
    // Its own entry and the one after it in the walk go; a new one waits for the next message.
    network()->unregisterMessage(kAttackId, handlers, &Handlers::third);
    network()->unregisterMessage(kAttackId, handlers, &Handlers::second);
    network()->registerMessage(kAttackId, handlers, &Handlers::third);
    handlers->onCall = nullptr;
  };
  peer.writeFrame(kAttackId, attack(1));
  ASSERT_TRUE(frameUntil([&] { return handlers->calls.size() >= 2; }));
  EXPECT_EQ(handlers->calls, (std::vector<std::string>{"third", "first"}));

  handlers->calls.clear();
  peer.writeFrame(kAttackId, attack(2));
  ASSERT_TRUE(frameUntil([&] { return handlers->calls.size() >= 2; }));
  EXPECT_EQ(handlers->calls, (std::vector<std::string>{"third", "first"}));

  // Without a method, this removes every entry the target has for the id, here first and third.
  network()->unregisterMessage(kAttackId, handlers);
  handlers->calls.clear();
  peer.writeFrame(kAttackId, attack(3));
  // A reply without a handler is simply deleted.
  settle();
  EXPECT_TRUE(handlers->calls.empty());
}

TEST_F(KZNetworkTest, AHandlerThatReconnectsDropsTheOldQueueAndTheDrainGoesOnWithTheNewConnection) {
  connect();
  network()->registerMessage(kAttackId, handlers, &Handlers::first);
  // The first attack closes and reopens the connection from inside its own handler. Attack 2 came
  // in the same write and belongs to the old connection, so it must vanish, while attack 3 arrives
  // over the new one: params end as 1, 3.
  handlers->onCall = [&](const std::string&) {
    if (handlers->params.back() != 1) return;
    network()->closeServer();
    network()->connectServer();
  };
  peer.write(ScriptedPeer::frame(kAttackId, attack(1)) + ScriptedPeer::frame(kAttackId, attack(2)));
  // The accept count already stands at 1 from connect(), and accept() is polled until the second
  // connection is there.
  ASSERT_TRUE(frameUntil([&] { return peer.accepted() == 2 || peer.accept(); }));
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionReady) == 2; }));
  peer.writeFrame(kAttackId, attack(3));
  ASSERT_TRUE(frameUntil([&] { return handlers->params.size() >= 2; }));
  settle();
  EXPECT_EQ(handlers->params, (std::vector<int>{1, 3}));
}

TEST_F(KZNetworkTest, ClosingAnIdleObjectOnlyGoesIdle) {
  // The fixture's TearDown relies on this too, as it closes whether or not a test connected.
  network()->closeServer();
  EXPECT_EQ(network()->getState(), kNetworkIdle);
  EXPECT_FALSE(network()->isConnected());
}

TEST_F(KZNetworkTest, ResultChecksPostOnlyForNonZeroCodes) {
  // True means that the reply handler may go on. Zero must leave the bus silent, and any other
  // code here returns false and posts one message with the code and the tip.
  EXPECT_TRUE(KZNetwork::checkResponseResultError(0));
  EXPECT_TRUE(KZNetwork::checkResponseResultWarning(0, "tip"));
  EXPECT_TRUE(bus->messages.empty());

  EXPECT_FALSE(KZNetwork::checkResponseResultError(12, "!"));
  EXPECT_FALSE(KZNetwork::checkResponseResultWarning(13));
  ASSERT_EQ(bus->types(), (std::vector<unsigned>{kMsgResponseError, kMsgResponseWarning}));
  CCMessage* error = bus->messages[0];
  EXPECT_EQ(error->getSender(), nullptr);
  EXPECT_EQ(intIn(error->getData(), "ErrorId"), 12);
  EXPECT_EQ(textIn(error->getData(), "ExtTip"), "!");
  EXPECT_TRUE(dynamic_cast<StartScene*>(
      static_cast<engine::Dictionary*>(error->getData())->objectForKey("GotoScene")))
      << "an error result leads back to the login screen";
  EXPECT_EQ(intIn(bus->messages[1]->getData(), "ErrorId"), 13);
  // The tip was left out in the call, and the default text stands in for it.
  EXPECT_EQ(textIn(bus->messages[1]->getData(), "ExtTip"), "<none>");
}

TEST_F(KZNetworkTest, RewardListsBecomeRewardDictionaries) {
  google::protobuf::RepeatedPtrField<RewardInfo> list;
  // The last: a money kind at the end of the range wraps as the experience product does, without overflow.
  constexpr int kLargest = std::numeric_limits<int>::max();
  // Rows are type, value and count. Type 2 becomes 200 plus the value, with Value 1: {2, 1, 50}
  // gives {201, 1, 50}. Type 1 multiplies value and count: {1, 30, 2} gives {1, 1, 60}. The types
  // 3 and 6 pass through unchanged.
  const int rows[][3] = {{2, 1, 50}, {1, 30, 2}, {2, 0, 7}, {3, 12, 4}, {6, 5, 2}, {2, kLargest, 3}};
  for (const auto& row : rows) {
    RewardInfo* info = list.Add();
    info->set_type(row[0]);
    info->set_rewardval(row[1]);
    info->set_rewardcount(row[2]);
  }
  engine::Array* rewards = KZNetwork::getRewards(list);
  // The last row adds 200 to 2147483647 in 64 bits and narrows the sum 2147483847 to int, which
  // wraps to -2147483449; adding in plain int would overflow.
  const int expected[][3] = {{201, 1, 50}, {1, 1, 60}, {200, 1, 7},
                             {3, 12, 4},   {6, 5, 2},  {static_cast<int>(int64_t{200} + kLargest), 1, 3}};
  ASSERT_EQ(rewards->count(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    engine::Object* entry = rewards->objectAtIndex(i);
    EXPECT_EQ(intIn(entry, "Type"), expected[i][0]) << i;
    EXPECT_EQ(intIn(entry, "Value"), expected[i][1]) << i;
    EXPECT_EQ(intIn(entry, "Number"), expected[i][2]) << i;
  }
  EXPECT_EQ(KZNetwork::getRewards({})->count(), 0u);
}

TEST_F(KZNetworkTest, ARefusedMatchIsReportedOnceHoweverManyNetworkObjectsExist) {
  // With the shared object there are three. Two refused answers must give two error messages; if
  // every object handled them there would be six.
  engine::Ref<KZNetwork> second = KZNetwork::create();
  engine::Ref<KZNetwork> third = KZNetwork::create();
  connect();
  SCMsgWaitMatchRsp refused;
  refused.set_result(31);
  // The ladder's answer arrives under its own id and is reported as the match answer.
  peer.write(ScriptedPeer::frame(1004, refused) + ScriptedPeer::frame(1065, refused));
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgResponseError) >= 2; }));
  settle();
  // Checked after settle(), so that surplus reports have had time to arrive.
  EXPECT_EQ(bus->count(kMsgResponseError), 2);
  EXPECT_EQ(intIn(bus->last(kMsgResponseError)->getData(), "ErrorId"), 31);
}

}  // namespace
}  // namespace kz::test
