// Peers that break the protocol are dropped one by one while the others play on.

#include <gtest/gtest.h>

#include "Libs/Protocol/Message/CSMsgGameOverLostReqEx.h"
#include "Libs/Protocol/Message/CSMsgHeatBeatReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateElementsReqEx.h"
#include "Libs/Protocol/Message/SCMsgGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgHeatBeatRspEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateElementsNotEx.h"
#include "Tests/Server/Support/Battle.h"

namespace server::testing {
namespace {

using namespace Oro::DiraduvER::Protocol;
using namespace std::chrono_literals;
using Oro::Game::Protocol::SCMsgUpdateElementsNotEx;

void shortLimits(ServerOptions& options) {
  options.limits.frameTimeout = 300ms;
  options.limits.writeStall = 1000ms;
  options.limits.sendLimit = 64 * 1024;
}

void heartbeat(LoggedIn& player) {
  player.game.send<CSMsgHeatBeatReqEx>(CSMsgHeatBeatReq());
  player.game.expect<SCMsgHeatBeatRspEx>();
}

TEST(Faults, GarbageAndFramesCutInMidReadDropOnlyTheirSender) {
  TestServer server(shortLimits);
  LoggedIn bystander = login(server, "device-calm");
  const std::string lengthTooSmall("\x07\x00\x00\x00\x00\x00\x00\x00", 8);
  const std::string lengthTooLarge("\x01\x10\x00\x00\xea\x03\x00\x00", 8);
  const std::string bodyThatDoesNotParse =
      std::string("\x0c\x00\x00\x00\xe9\x03\x00\x00", 8) + "\xff\xff\xff\xff";
  const std::string cutInMidFrame("\x40\x00\x00\x00\xe9\x03\x00\x00\x0a\x02", 10);
  for (const std::string& bytes : {lengthTooSmall, lengthTooLarge, bodyThatDoesNotParse, cutInMidFrame}) {
    ScriptClient rogue(TestServer::kAddress, server.app().gamePort());
    rogue.sendBytes(bytes);
    EXPECT_TRUE(rogue.closedByServer(2s));
    heartbeat(bystander);
  }
  // The agent and login ports drop garbage the same way.
  for (int port : {server.app().agentPort(), server.app().loginPort()}) {
    ScriptClient rogue(TestServer::kAddress, port);
    rogue.sendBytes(lengthTooLarge);
    EXPECT_TRUE(rogue.closedByServer(2s));
  }
  heartbeat(bystander);
}

TEST(Faults, APeerThatNeverReadsIsDroppedAndLosesItsBattle) {
  TestServer server(shortLimits);
  LoggedIn reader = newNamedPlayer(server, "device-reader", "よむ");
  LoggedIn deaf = newNamedPlayer(server, "device-deaf", "よまない");
  LoggedIn bystander = login(server, "device-calm");
  deaf.game.shrinkReceiveBuffer(4096);
  match(reader, deaf);
  startBattle(reader, deaf);
  // The reader's board keeps moving; the deaf peer's share piles up until the server gives up on it.
  CSMsgUpdateElementsReq moved;
  for (int i = 0; i < 64; ++i) moved.add_position(i);
  bool dropped = false;
  for (int round = 0; round < 400 && !dropped; ++round) {
    for (int i = 0; i < 50; ++i) reader.game.send<CSMsgUpdateElementsReqEx>(moved);
    heartbeat(bystander);
    while (auto frame = reader.game.next(5ms)) {
      if (frame->id == SCMsgGameEndNotEx::kId) {
        EXPECT_EQ(parsed<SCMsgGameEndNot>(*frame).iswinner(), 1);
        dropped = true;
      }
    }
  }
  EXPECT_TRUE(dropped) << "the reader never got the verdict";
  heartbeat(bystander);
}

TEST(Faults, APeerThatFallsBehindGetsEveryMoveWholeAndInOrder) {
  TestServer server;
  LoggedIn mover = newNamedPlayer(server, "device-mover", "うごく");
  LoggedIn slow = newNamedPlayer(server, "device-slow", "おそい");
  slow.game.shrinkReceiveBuffer(16384);
  match(mover, slow);
  startBattle(mover, slow);
  // More than the sockets' buffers hold and less than a peer may owe: the tail of it waits in the server,
  // behind writes that the peer's full buffer took only in part.
  constexpr int kMoves = 1500;
  constexpr int kCells = 64;
  for (int n = 0; n < kMoves; ++n) {
    CSMsgUpdateElementsReq moved;
    moved.add_position(n);
    for (int i = 0; i < kCells; ++i) moved.add_position(i);
    mover.game.send<CSMsgUpdateElementsReqEx>(moved);
  }
  heartbeat(mover);
  for (int n = 0; n < kMoves; ++n) {
    const SCMsgUpdateElementsNot relayed = slow.game.expect<SCMsgUpdateElementsNotEx>();
    ASSERT_EQ(relayed.position_size(), kCells + 1);
    ASSERT_EQ(relayed.position(0), n);
    ASSERT_EQ(relayed.position(kCells), kCells - 1);
  }
  heartbeat(slow);
}

}  // namespace
}  // namespace server::testing
