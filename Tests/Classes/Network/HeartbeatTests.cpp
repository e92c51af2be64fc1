// The heartbeat of a logged-in game connection: its rhythm, its time-out, and what stops and starts it.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "Classes/AppDelegate.h"
#include "Classes/GameGlobals.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Widgets/Dialog.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/SCMsgHeatBeatRsp.pb.h"
#include "Tests/Classes/Network/LoginTest.h"

namespace kz::test {
namespace {

// Checks the heartbeat by logging in to a scripted game server, running the game for chosen spans
// and counting the heartbeat requests that reach the server. The heartbeat is either waiting to
// send, waiting for an answer or stopped, and the login, an answer, a time-out, a break and the
// move to the background switch between these. runFor passes the rhythm's time, while short real
// sleeps give the sockets time to deliver.
constexpr int kHeartBeatReqId = 1130;
constexpr int kHeartBeatRspId = 1131;

class HeartbeatTest : public LoginTest {
 protected:
  HeartPackRequest* heartbeat() { return HeartPackRequest::sharedHeartPackRequest(); }
  // The heartbeats the game server has received so far.
  int heartbeatsSeen() {
    while (auto frame = gameServer.readFrame()) seen += frame->id == kHeartBeatReqId ? 1 : 0;
    // Reading uses the frames up, so the running total is kept in the fixture and the tests
    // compare it with 1, 2, 3 and so on.
    return seen;
  }
  void answer() {
    gameServer.writeFrame(kHeartBeatRspId, Oro::DiraduvER::Protocol::SCMsgHeatBeatRsp());
    // Returns only once the answer has been handled, so the caller's next runFor counts from a
    // fresh wait.
    ASSERT_TRUE(frameUntil([&] { return heartbeat()->isWaitingToSend(); }));
  }
  int seen = 0;
};

TEST_F(HeartbeatTest, GoesOutTenSecondsAfterTheLoginAndTenAfterEachAnswer) {
  logIn();
  EXPECT_TRUE(heartbeat()->isWaitingToSend());
  // The runs of 9.9 and 0.2 seconds put the heartbeat between 9.9 and 10.1.
  runFor(9.9f);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(heartbeatsSeen(), 0);
  runFor(0.2f);
  ASSERT_TRUE(frameUntil([&] { return heartbeatsSeen() == 1; }));
  EXPECT_TRUE(heartbeat()->isWaitingForAnswer());
  EXPECT_FALSE(heartbeat()->isWaitingToSend());

  answer();
  for (int beat = 2; beat <= 4; ++beat) {
    runFor(9.9f);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(heartbeatsSeen(), beat - 1);
    runFor(0.2f);
    ASSERT_TRUE(frameUntil([&] { return heartbeatsSeen() == beat; }));
    answer();
  }
  EXPECT_EQ(bus->count(kMsgHeartbeatTimeout), 0);
}

TEST_F(HeartbeatTest, AnUnansweredHeartbeatTimesOutOnceAndOffersToReconnect) {
  logIn();
  runFor(10.1f);
  ASSERT_TRUE(frameUntil([&] { return heartbeatsSeen() == 1; }));
  // The time-out falls between these two runs: not after 15.8 seconds, but by 16.1.
  runFor(15.8f);
  EXPECT_EQ(bus->count(kMsgHeartbeatTimeout), 0);
  runFor(0.3f);
  EXPECT_EQ(bus->count(kMsgHeartbeatTimeout), 1);
  EXPECT_FALSE(heartbeat()->isWaitingToSend());
  EXPECT_FALSE(heartbeat()->isWaitingForAnswer());
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_FALSE(spinnerShown());
  runFor(40.f);
  EXPECT_EQ(bus->count(kMsgHeartbeatTimeout), 1);
  EXPECT_EQ(heartbeatsSeen(), 1);

  // A late answer starts the rhythm again.
  answer();
  EXPECT_TRUE(heartbeat()->isWaitingToSend());
}

TEST_F(HeartbeatTest, ABreakOrClosingTheGameConnectionStopsIt) {
  logIn();
  gameServer.close();
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionBreak) == 1; }));
  EXPECT_FALSE(heartbeat()->isWaitingToSend());
  EXPECT_EQ(dialogs().size(), 1u) << "a quiet break after the login is shown";

  // Started by hand, since the break has already stopped it, to show that closeServer stops it
  // too.
  heartbeat()->start();
  KZNetwork::sharedKZNetwork()->closeServer();
  EXPECT_FALSE(heartbeat()->isWaitingToSend());
  runFor(30.f);
  EXPECT_EQ(bus->count(kMsgHeartbeatTimeout), 0) << "an offline game is never logged in unasked";
}

TEST_F(HeartbeatTest, TheForegroundStartsItOnlyForALoggedInPlayerAndTheBackgroundStopsIt) {
  AppDelegate app;
  gLoginState = false;
  app.applicationDidEnterBackground();
  app.applicationWillEnterForeground();
  EXPECT_FALSE(heartbeat()->isWaitingToSend());
  // Thirty seconds exceed the 10 until a heartbeat plus the 16 until its time-out, so a running
  // one would show.
  runFor(30.f);
  EXPECT_EQ(bus->count(kMsgHeartbeatTimeout), 0) << "nobody logged in: nothing to time out";

  logIn();
  gLoginState = true;
  runFor(10.1f);
  EXPECT_TRUE(heartbeat()->isWaitingForAnswer());
  app.applicationDidEnterBackground();
  EXPECT_FALSE(heartbeat()->isWaitingForAnswer());
  EXPECT_FALSE(heartbeat()->isWaitingToSend());
  EXPECT_FALSE(KZNetwork::sharedKZNetwork()->isConnected());
  // These globals outlive the test and would change the ones after it.
  gShouldRunOnBackground = false;
  gLoginState = false;
}

}  // namespace
}  // namespace kz::test
