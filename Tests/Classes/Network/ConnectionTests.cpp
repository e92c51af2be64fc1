// The connection against a scripted peer on loopback: frames however they are cut, every way a connection
// ends, re-initialising a live connection, and that no call of the owner waits on the network.

#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Classes/Network/Connection.h"
#include "Classes/Network/ConnectionEvents.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgHeatBeatRspEx.h"
#include "Libs/Protocol/Message/SCMsgSetNickNameRspEx.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRspEx.h"
#include "Libs/Protocol/PlayProtoProvider.h"
#include "Tests/Classes/Network/ScriptedPeer.h"

namespace kz::test {
namespace {

using namespace Oro::Game::Protocol;
using namespace Oro::DiraduvER::Protocol;
using Clock = std::chrono::steady_clock;

// Runs one Connection against a scripted peer over real loopback sockets, so the tests wait by
// polling on the real clock. The owner's side is Initialize, SendMessage and GetMessage; received
// frames and connection events both come out of GetMessage, and a test checks their order by
// taking the next entry. Most tests begin with connect(), which takes the ready event, because it
// would otherwise be read as the first message. That an ending is quiet is shown by nothing more
// coming out.
constexpr char kLoopback[] = "127.0.0.1";
// A call of the owner that takes longer than this has waited on the network.
constexpr auto kPromptly = std::chrono::milliseconds(250);

SCMsgAttackNot attack(int param) {
  SCMsgAttackNot body;
  body.set_attackparam(param);
  return body;
}

class ConnectionTest : public testing::Test {
 protected:
  // Connects the connection to the peer and takes the ready event.
  void connect() {
    // Also used on a connection that has broken or is still connecting, where Initialize starts
    // over. A failed assertion leaves only this helper, not the test that called it.
    connection.Initialize(kLoopback, peer.port());
    ASSERT_TRUE(waitUntil([&] { return peer.accept(); }));
    auto ready = next();
    ASSERT_TRUE(ready);
    ASSERT_EQ(ready->getId(), CCMSGConnectionReady::kId);
  }
  // The next received message or event, waiting for it on the real clock.
  std::unique_ptr<IProtoMessage> next(int timeoutMillis = 5000) {
    std::unique_ptr<IProtoMessage> message;
    waitUntil([&] { return (message = connection.GetMessage()) != nullptr; }, {}, timeoutMillis);
    return message;
  }
  // The break code of the next event, or a failure when the next thing is no break.
  int nextBreakCode() {
    auto event = next();
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value; the
    // fallback 12345 equals none of the codes the tests compare with.
    EXPECT_TRUE(event && event->getId() == CCMSGConnectionBreak::kId) << (event ? event->getId() : -1);
    auto* broken = dynamic_cast<CCMSGConnectionBreak*>(event.get());
    return broken ? broken->getErrorCode() : 12345;
  }
  // Stops at the first entry that is no attack, or at the time-out, and returns what it has, so
  // the comparison fails and shows how far the stream got. The entry that stopped it is taken and
  // lost to later calls.
  std::vector<int> attacksIn(int count) {
    std::vector<int> params;
    for (int i = 0; i < count; ++i) {
      auto message = next();
      if (!message || message->getId() != SCMsgAttackNotEx::kId) break;
      params.push_back(static_cast<SCMsgAttackNot*>(message->getMessage())->attackparam());
    }
    return params;
  }
  // Nothing more arrives within a while.
  bool quiet(int millis = 150) { return next(millis) == nullptr; }

  // The connection is built from the provider, so the provider is declared first and destroyed
  // last.
  PlayProtoProvider provider;
  ScriptedPeer peer;
  Connection connection{provider};
};

TEST_F(ConnectionTest, FramesCutAtAnyByteOrPackedArriveWholeAndInOrder) {
  connect();
  const std::string stream = ScriptedPeer::frame(SCMsgAttackNotEx::kId, attack(1)) +
                             ScriptedPeer::frame(SCMsgAttackNotEx::kId, attack(-2)) +
                             ScriptedPeer::frame(SCMsgAttackNotEx::kId, attack(300000));
  // All rounds share one connection, so a byte lost or left over in one round would spoil the
  // frames of the next.
  for (size_t cut = 0; cut < stream.size(); ++cut) {
    peer.write(stream.substr(0, cut));
    // Gives the connection time to read the first part alone; without the pause both writes could
    // arrive as one piece.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    peer.write(stream.substr(cut));
    ASSERT_EQ(attacksIn(3), (std::vector<int>{1, -2, 300000})) << "cut at " << cut;
  }
  for (char byte : stream) peer.write(std::string(1, byte));
  EXPECT_EQ(attacksIn(3), (std::vector<int>{1, -2, 300000}));
  EXPECT_TRUE(quiet());
}

TEST_F(ConnectionTest, LargeFramesAndLongBurstsPassThroughTheReceiveBlock) {
  connect();
  SCMsgSetNickNameRsp largest;
  largest.set_result(0);
  // Makes the largest frame: 1 tag byte, 2 length bytes and 4083 characters are 4086, the result
  // adds 2, and the 8-byte header brings it to 4096.
  largest.set_nickname(std::string(4083, 'n'));
  const std::string big = ScriptedPeer::frame(SCMsgSetNickNameRspEx::kId, largest);
  ASSERT_EQ(big.size(), 4096u);
  std::string burst;
  for (int i = 0; i < 400; ++i) burst += ScriptedPeer::frame(SCMsgAttackNotEx::kId, attack(i));
  // One write of well over 8192 bytes, with small frames between two of the largest, so a read can
  // end in the middle of any of them.
  peer.write(big + burst + big);

  auto first = next();
  ASSERT_TRUE(first && first->getId() == SCMsgSetNickNameRspEx::kId);
  EXPECT_EQ(static_cast<SCMsgSetNickNameRsp*>(first->getMessage())->nickname().size(), 4083u);
  std::vector<int> expected;
  for (int i = 0; i < 400; ++i) expected.push_back(i);
  EXPECT_EQ(attacksIn(400), expected);
  auto last = next();
  ASSERT_TRUE(last && last->getId() == SCMsgSetNickNameRspEx::kId);
}

TEST_F(ConnectionTest, AnUnknownIdArrivesAsThePlaceholderAndAnEmptyBodyParses) {
  connect();
  // Both frames are a bare 8-byte header. Id 777 has no message type and comes out with id 0, and
  // the frame behind it must still be found. The heartbeat reply has no required field, so zero
  // body bytes parse.
  peer.write(ScriptedPeer::rawFrame(8, 777) + ScriptedPeer::rawFrame(8, SCMsgHeatBeatRspEx::kId));
  auto unknown = next();
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->getId(), 0);
  auto empty = next();
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->getId(), SCMsgHeatBeatRspEx::kId);
}

// Each broken stream ends the connection with one break of code -1, after the good frame before it.
TEST_F(ConnectionTest, ABrokenFrameBreaksWithCodeMinusOneAfterTheFramesBeforeIt) {
  // The length includes the header, so 8 is the smallest and 4096 the largest allowed. The 4097
  // case really carries 4089 + 8 bytes, so only the limit can refuse it. The last two have valid
  // lengths and fail in parsing; in the final one each of the three bytes announces a further byte
  // that never comes.
  const std::vector<std::pair<const char*, std::string>> broken = {
      {"length 7", ScriptedPeer::rawFrame(7, SCMsgAttackNotEx::kId)},
      {"length 4097", ScriptedPeer::rawFrame(4097, SCMsgAttackNotEx::kId, std::string(4089, 'x'))},
      {"negative length", ScriptedPeer::rawFrame(-5, SCMsgAttackNotEx::kId)},
      {"a required field missing", ScriptedPeer::rawFrame(8, SCMsgWaitMatchRspEx::kId)},
      {"not a body", ScriptedPeer::rawFrame(11, SCMsgAttackNotEx::kId, "\xff\xff\xff")},
  };
  for (const auto& [what, bytes] : broken) {
    SCOPED_TRACE(what);
    connect();
    // Attack 5 must be delivered before the break. Attack 6 is a good frame behind the bad one and
    // must not appear.
    peer.write(ScriptedPeer::frame(SCMsgAttackNotEx::kId, attack(5)) + bytes +
               ScriptedPeer::frame(SCMsgAttackNotEx::kId, attack(6)));
    EXPECT_EQ(attacksIn(1), std::vector<int>{5});
    EXPECT_EQ(nextBreakCode(), -1);
    EXPECT_TRUE(quiet());
  }
}

TEST_F(ConnectionTest, APeerThatClosesOrResetsBreaksWithZeroOrTheErrorNumber) {
  connect();
  peer.close();
  // An orderly close ends the stream without an error, hence 0, while a reset below reports
  // ECONNRESET. The second connect() also shows that Initialize works from the break state.
  EXPECT_EQ(nextBreakCode(), 0);
  EXPECT_EQ(connection.getState(), kConnectionBreak);

  connect();
  peer.reset();
  EXPECT_EQ(nextBreakCode(), ECONNRESET);
  EXPECT_TRUE(quiet());
}

TEST_F(ConnectionTest, WritingToAResetPeerIsABreakNotASignal) {
  connect();
  peer.reset();
  // Writing to a reset socket raises SIGPIPE by default, which would end the test process. Whether
  // ECONNRESET or EPIPE is reported depends on which operation meets the reset first, so both are
  // accepted, but 200 sends must give only one break.
  for (int i = 0; i < 200; ++i) connection.SendMessage(std::make_unique<SCMsgAttackNotEx>(attack(i)));
  const int code = nextBreakCode();
  EXPECT_TRUE(code == ECONNRESET || code == EPIPE) << code;
  EXPECT_TRUE(quiet());
}

TEST_F(ConnectionTest, ARefusedConnectFails) {
  int port = 0;
  {
    // Destroyed at the end of the block, which leaves a port where nobody listens.
    ScriptedPeer gone;
    port = gone.port();
  }
  connection.Initialize(kLoopback, port);
  auto event = next();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->getId(), CCMSGConnectionFailure::kId);
  EXPECT_EQ(connection.getState(), kConnectionIdle);
  EXPECT_TRUE(quiet());

  connection.Initialize("not an address", port);
  event = next();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->getId(), CCMSGConnectionFailure::kId);
}

// A listener whose queue is full drops the handshake: the connect stays pending.
class SilentPeer {
 public:
  // Opens connections that nobody accepts until one stays unconnected. Each gets 50 ms and eight
  // tries end the loop after about 400 ms, so a test must check pending before it relies on this
  // peer.
  SilentPeer() : listener(0) {
    for (int i = 0; i < 8 && !pending; ++i) {
      const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(uint16_t(listener.port()));
      ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      fillers.push_back(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      int error = 0;
      socklen_t length = sizeof error;
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
      sockaddr_in peerAddress{};
      socklen_t peerLength = sizeof peerAddress;
      // getpeername fails while the handshake is incomplete, which is the sign that the queue is
      // full.
      pending = ::getpeername(fd, reinterpret_cast<sockaddr*>(&peerAddress), &peerLength) != 0;
    }
  }
  ~SilentPeer() {
    for (int fd : fillers) ::close(fd);
  }
  ScriptedPeer listener;
  std::vector<int> fillers;
  bool pending = false;
};

TEST_F(ConnectionTest, APeerThatNeverAnswersTheConnectFailsAfterThreeSeconds) {
  SilentPeer silent;
  ASSERT_TRUE(silent.pending) << "the listener's queue never filled";
  // The clock starts before Initialize, so the window of 2900 to 4500 ms covers the whole attempt
  // with room for timers and scheduling. The call itself must return within kPromptly although the
  // attempt lasts three seconds.
  const auto start = Clock::now();
  connection.Initialize(kLoopback, silent.listener.port());
  EXPECT_LT(Clock::now() - start, kPromptly);
  auto event = next(6000);
  const auto waited = Clock::now() - start;
  ASSERT_TRUE(event);
  EXPECT_EQ(event->getId(), CCMSGConnectionFailure::kId);
  EXPECT_GE(waited, std::chrono::milliseconds(2900));
  EXPECT_LT(waited, std::chrono::milliseconds(4500));
}

TEST_F(ConnectionTest, ClosingDuringAPendingConnectReturnsAtOnceAndQuietly) {
  SilentPeer silent;
  ASSERT_TRUE(silent.pending);
  auto pending = std::make_unique<Connection>(provider);
  pending->Initialize(kLoopback, silent.listener.port());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  auto start = Clock::now();
  pending.reset();
  EXPECT_LT(Clock::now() - start, kPromptly);

  // Re-initialising instead reconnects elsewhere without a failure of the first attempt.
  connection.Initialize(kLoopback, silent.listener.port());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  start = Clock::now();
  // connect() demands that the very next event is the ready one, so a failure posted for the
  // abandoned attempt would be caught here.
  connect();
  EXPECT_LT(Clock::now() - start, kPromptly);
  EXPECT_TRUE(quiet());
}

TEST_F(ConnectionTest, MessagesQueuedBeforeTheConnectAreWrittenAfterIt) {
  // Sent before the first Initialize: a Connection keeps such messages and writes them in order,
  // whereas KZNetwork drops what it is given while not connected.
  connection.SendMessage(std::make_unique<SCMsgAttackNotEx>(attack(41)));
  connection.SendMessage(std::make_unique<SCMsgAttackNotEx>(attack(42)));
  connect();
  std::vector<int> seen;
  ASSERT_TRUE(waitUntil([&] {
    while (auto frame = peer.readFrame()) {
      SCMsgAttackNot body;
      EXPECT_EQ(frame->id, SCMsgAttackNotEx::kId);
      EXPECT_TRUE(frame->parse(body));
      seen.push_back(body.attackparam());
    }
    return seen.size() == 2;
  }));
  EXPECT_EQ(seen, (std::vector<int>{41, 42}));
}

TEST_F(ConnectionTest, ABodyTooLargeForAFrameIsDroppedAndTheConnectionGoesOn) {
  connect();
  SCMsgSetNickNameRsp tooLarge;
  tooLarge.set_result(0);
  // The name takes 1 + 2 + 4090 bytes and the result 2, so the frame would be 4095 + 8 = 4103
  // bytes, over the limit of 4096.
  tooLarge.set_nickname(std::string(4090, 'n'));
  connection.SendMessage(std::make_unique<SCMsgSetNickNameRspEx>(tooLarge));
  connection.SendMessage(std::make_unique<SCMsgAttackNotEx>(attack(7)));
  std::optional<Frame> frame;
  ASSERT_TRUE(waitUntil([&] { return (frame = peer.readFrame()).has_value(); }));
  EXPECT_EQ(frame->id, SCMsgAttackNotEx::kId);
  EXPECT_EQ(connection.getState(), kConnectionIO);
}

TEST_F(ConnectionTest, InitializingALiveConnectionMovesItQuietlyAndStartsAnEmptyStream) {
  connect();
  // Half a frame of the old stream must not be taken as the start of the new one.
  peer.write(ScriptedPeer::frame(SCMsgAttackNotEx::kId, attack(9)).substr(0, 5));
  // Lets the five bytes be read before the move. Were they kept, the second peer's first bytes
  // would complete a false header.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));

  ScriptedPeer second;
  const auto start = Clock::now();
  connection.Initialize(kLoopback, second.port());
  EXPECT_LT(Clock::now() - start, kPromptly);
  ASSERT_TRUE(waitUntil([&] { return second.accept(); }));
  EXPECT_TRUE(waitUntil([&] { return peer.clientClosed(); }));
  auto ready = next();
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->getId(), CCMSGConnectionReady::kId) << "the old socket posted no break";
  second.writeFrame(SCMsgAttackNotEx::kId, attack(10));
  EXPECT_EQ(attacksIn(1), std::vector<int>{10});
}

TEST_F(ConnectionTest, AfterABreakInitializeReconnectsAndWritesWhatWaited) {
  connect();
  peer.close();
  EXPECT_EQ(nextBreakCode(), 0);
  // Queued while the connection is broken. Initialize must start with empty input but keep the
  // messages not yet sent.
  connection.SendMessage(std::make_unique<SCMsgAttackNotEx>(attack(77)));
  connect();
  std::optional<Frame> frame;
  ASSERT_TRUE(waitUntil([&] { return (frame = peer.readFrame()).has_value(); }));
  SCMsgAttackNot body;
  ASSERT_TRUE(frame->parse(body));
  EXPECT_EQ(body.attackparam(), 77);
}

TEST_F(ConnectionTest, DestroyingDeletesBothQueuesAndClosesTheSocket) {
  auto owned = std::make_unique<Connection>(provider);
  owned->Initialize(kLoopback, peer.port());
  ASSERT_TRUE(waitUntil([&] { return peer.accept(); }));
  peer.writeFrame(SCMsgAttackNotEx::kId, attack(1));
  // Time for the attack to arrive, so that it is still unread when the connection is destroyed.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // The peer reads nothing, so some of these may still wait in the send queue.
  for (int i = 0; i < 5; ++i) owned->SendMessage(std::make_unique<SCMsgAttackNotEx>(attack(i)));
  const auto start = Clock::now();
  owned.reset();
  EXPECT_LT(Clock::now() - start, kPromptly);
  EXPECT_TRUE(waitUntil([&] { return peer.clientClosed(); }));
}

}  // namespace
}  // namespace kz::test
