// The developers' request: both fields on the wire while connected, nothing otherwise.

#include <gtest/gtest.h>

#include "Classes/Network/DebugRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Libs/Protocol/Message/CSMsgDebugValAddReq.pb.h"
#include "Tests/Classes/Network/NetworkTest.h"
#include "Tests/Support/Classes/LogLines.h"

namespace kz::test {
namespace {

using DebugRequestTest = NetworkTest;

// Sends the developers' property request through the shared network object twice, once before
// connecting and once while connected, and reads the result at a scripted peer. The first request
// may leave only a log line, so the first frame the peer reads must be the second request.
TEST_F(DebugRequestTest, SendsTheKindAndTheValueOnlyWhileConnected) {
  ScriptedPeer peer;
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  network->setHost("127.0.0.1");
  network->setPort(peer.port());
  LogLines lines;
  DebugRequest::getInstance()->sendAddUserProperty(DebugRequest::kGold, 500);
  EXPECT_TRUE(lines.mentions("KZNetwork::sendMessage:fall with state=0"));

  network->connectServer();
  ASSERT_TRUE(frameUntil([&] { return peer.accept(); }));
  // An accept by the peer is not enough: the network object becomes connected only when a frame
  // handles the ready event, and a request sent before that is dropped.
  ASSERT_TRUE(frameUntil([&] { return network->getState() == kNetworkConnected; }));
  DebugRequest::getInstance()->sendAddUserProperty(DebugRequest::kExperience, 2000);
  std::optional<Frame> frame;
  ASSERT_TRUE(frameUntil([&] { return (frame = peer.readFrame()).has_value(); }));
  EXPECT_EQ(frame->id, 8000);
  Oro::DiraduvER::Protocol::CSMsgDebugValAddReq body;
  ASSERT_TRUE(frame->parse(body));
  EXPECT_EQ(body.type(), 5);
  EXPECT_EQ(body.val(), 2000);
  network->closeServer();
}

}  // namespace
}  // namespace kz::test
