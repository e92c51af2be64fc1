// The login across the agent, login and game servers, and every way a step of it can end: refused, broken,
// silent or malformed. Whatever happens the spinner goes and the player sees why, and no login leaves a
// thread, a socket or a login server's connection behind.

#include <string>

#include <dirent.h>
#include <gtest/gtest.h>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/DNSCache.h"
#include "Classes/Network/ErrorSystem.h"
#include "Classes/Network/LoginManager.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRsp.pb.h"
#include "Tests/Classes/Network/LoginTest.h"
#include "Tests/Support/Classes/LogLines.h"

namespace kz::test {
namespace {

// Counts the entries whose name doesn't start with a dot, which leaves out "." and "..". A folder
// that can't be opened counts as 0. For /proc/self/fd the descriptor opened by opendir is counted
// too; it is in every such count, so two counts still compare.
int entriesIn(const char* folder) {
  int count = 0;
  if (DIR* dir = ::opendir(folder)) {
    while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.' ? 1 : 0;
    ::closedir(dir);
  }
  return count;
}

UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

using LoginChainTest = LoginTest;

TEST_F(LoginChainTest, TheThreeServersLogThePlayerIn) {
  LoginModle::shared()->sendPlatformAgentAuth("mika", "secret");
  EXPECT_EQ(bus->count(kMsgConnectStart), 1);
  EXPECT_TRUE(spinnerShown());
  // State 1 lets the chain go on to the login server with this token. State 2, used in the next
  // test, ends it.
  answerAgent(1, "platform-token");
  EXPECT_EQ(agentName, "mika");
  EXPECT_EQ(agentPassword, "secret");
  EXPECT_EQ(agentDevice, kDeviceId);
  EXPECT_EQ(agentLoginState, 1);

  answerLoginServer(0, gameToken("acct-5"));
  EXPECT_EQ(loginServerToken, "platform-token");
  EXPECT_EQ(loginServerVersion, "1.0.0");
  // Read before takeGameLogin runs any more frames: the flag is on during the login server's step
  // and has to be off again once the game login has arrived.
  EXPECT_TRUE(ErrorSystem::sharedErrorSystem()->isIgnoringQuietBreak());

  ASSERT_TRUE(takeGameLogin());
  EXPECT_EQ(gameLoginToken, gameToken("acct-5"));
  EXPECT_EQ(gameLoginName, kPushId) << "the game login's name is the push id";
  EXPECT_EQ(user()->accountId, "acct-5");
  EXPECT_FALSE(ErrorSystem::sharedErrorSystem()->isIgnoringQuietBreak());
  // The login server has done its part and its connection is gone.
  EXPECT_EQ(LoginModle::shared()->getLoginServerNetwork(), nullptr);
  // The peer learns of the close through its socket, which may be later than the client dropping
  // its network object, so this waits over frames.
  EXPECT_TRUE(frameUntil([&] { return loginServer.clientClosed(); }));
  EXPECT_FALSE(LoginManager::hasInstance());

  answerGameLogin();
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgLoggedIn) == 1; }));
  // The event's data carries the game server's address, which the client can only know from the
  // login server's token, as the settings hold no game port.
  auto* ready = bus->last(kMsgAuthTokenReady);
  ASSERT_TRUE(ready);
  EXPECT_EQ(textIn(ready->getData(), "ServerAddress"), "127.0.0.1");
  EXPECT_EQ(intIn(ready->getData(), "ServerPort"), gameServer.port());
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(LoginChainTest, AnEmptyAccountStillSendsBothFields) {
  LoginModle::shared()->sendPlatformAgentAuth("", "");
  answerAgent(2, "");
  EXPECT_EQ(agentName, "");
  EXPECT_EQ(agentPassword, "");
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgPlatformLoginFailure) == 1; }));
  // The agent's state travels as the event's data, so the 2 answered above has to come back
  // unchanged.
  EXPECT_EQ(dynamic_cast<engine::Integer*>(bus->last(kMsgPlatformLoginFailure)->getData())->getValue(), 2);
  EXPECT_FALSE(spinnerShown());
  // That something does not happen can only be checked after giving it time, so frames are run
  // before looking for a stray connection.
  settle();
  EXPECT_FALSE(loginServer.accept()) << "a refused account goes no further";
}

// Each way the agent step can fail ends in one connection failure, its dialog, and no spinner.
TEST_F(LoginChainTest, AnAgentThatIsAbsentClosesOrStaysSilentIsAConnectionFailure) {
  int deadPort = 0;
  {
    // The peer is opened only to obtain a port number. It is destroyed at the end of the block, so
    // nothing listens there and a connection to it is refused.
    ScriptedPeer gone;
    deadPort = gone.port();
  }
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"refused", [] {}},
      {"closed before answering",
       [&] {
         ASSERT_TRUE(frameUntil([&] { return agent.accept(); }));
         agent.close();
       }},
      {"silent for 30 s",
       [&] {
         ASSERT_TRUE(frameUntil([&] { return agent.accept(); }));
         const int before = bus->count(kMsgConnectionFailure);
         // The two runs bracket the timeout: nothing may be reported 29 s after the connection was
         // accepted, and the failure has to come by 31 s. A single long run would not notice a
         // timeout that fires too early.
         runFor(29.f);
         EXPECT_EQ(bus->count(kMsgConnectionFailure), before);
         runFor(2.f);
       }},
  };
  // Counts the finished cases and serves three purposes: it picks the dead port for the first case
  // only, and it is the expected number of failure events and of open dialogs. Dialogs are not
  // closed between cases, so they add up to 1, 2 and 3.
  int failures = 0;
  for (const auto& [what, act] : cases) {
    SCOPED_TRACE(what);
    NetworkSettings::shared().agentPort = failures == 0 ? deadPort : agent.port();
    LoginModle::shared()->sendPlatformAgentAuth("", "");
    act();
    ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionFailure) == failures + 1; }));
    ++failures;
    // The wait above ends at the first report. Running on and counting again shows that the same
    // failure is not reported twice, for instance once for the close and once for the timeout.
    settle();
    EXPECT_EQ(bus->count(kMsgConnectionFailure), failures);
    EXPECT_FALSE(LoginManager::hasInstance());
    EXPECT_FALSE(spinnerShown());
    ASSERT_EQ(dialogs().size(), size_t(failures));
    EXPECT_TRUE(dialogs().back()->getCancelButton()->isVisible()) << "the connection dialog has two buttons";
  }
}

TEST_F(LoginChainTest, ARefusedTokenStopsTheChainWithTheResultsText) {
  LoginModle::shared()->sendPlatformAgentAuth("", "");
  answerAgent(1, "platform");
  // A non-zero result is an answer, not a broken connection, so it arrives as a response error
  // with the result as its ErrorId, here 7.
  answerLoginServer(7, "");
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgResponseError) == 1; }));
  EXPECT_EQ(intIn(bus->last(kMsgResponseError)->getData(), "ErrorId"), 7);
  EXPECT_FALSE(spinnerShown());
  EXPECT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(LoginModle::shared()->getLoginServerNetwork(), nullptr);
  EXPECT_FALSE(ErrorSystem::sharedErrorSystem()->isIgnoringQuietBreak());
  settle();
  EXPECT_FALSE(gameServer.accept());
  EXPECT_EQ(bus->count(kMsgAuthTokenReady), 0);
}

// A token that does not name a game server, a login server that closes before answering, and one that
// stays silent: each is a connection failure with its dialog, and the chain goes no further.
TEST_F(LoginChainTest, AnUnusableOrMissingAnswerOfTheLoginServerIsAConnectionFailure) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"three parts", [&] { answerLoginServer(0, "acct|x|127.0.0.1"); }},
      {"closed",
       [&] {
         ASSERT_TRUE(frameUntil([&] { return loginServer.accept(); }));
         loginServer.close();
       }},
      {"silent",
       [&] {
         ASSERT_TRUE(frameUntil([&] { return loginServer.accept(); }));
         runFor(31.f);
       }},
  };
  int failures = 0;
  for (const auto& [what, act] : cases) {
    SCOPED_TRACE(what);
    LoginModle::shared()->sendPlatformAgentAuth("", "");
    // Every case starts a whole new login, so the agent has to be answered again before the login
    // server is reached.
    answerAgent(1, "platform");
    act();
    ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionFailure) == failures + 1; }));
    ++failures;
    settle();
    EXPECT_EQ(bus->count(kMsgConnectionFailure), failures);
    EXPECT_FALSE(spinnerShown());
    EXPECT_EQ(dialogs().size(), size_t(failures));
    EXPECT_EQ(LoginModle::shared()->getLoginServerNetwork(), nullptr);
    EXPECT_FALSE(gameServer.accept());
  }
}

TEST_F(LoginChainTest, AGameServerThatNeverAnswersTheLoginIsAConnectionFailure) {
  LoginModle::shared()->sendPlatformAgentAuth("", "");
  answerAgent(1, "platform");
  answerLoginServer(0, gameToken());
  ASSERT_TRUE(takeGameLogin());
  // The game login has been received but gets no answer. The wait runs past the same 30 s limit
  // that the other steps have.
  runFor(31.f);
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgConnectionFailure) == 1; }));
  // The server kept its side open, so a closed connection here is the client's own doing.
  EXPECT_FALSE(KZNetwork::sharedKZNetwork()->isConnected());
  EXPECT_FALSE(spinnerShown());
  EXPECT_EQ(dialogs().size(), 1u);
}

// From the login screen reached through an error dialog the game connection is still open; the next login
// must connect it again, or no ready event comes and the spinner stays.
TEST_F(LoginChainTest, ALoginWithTheGameConnectionStillOpenConnectsItAgain) {
  logIn();
  logIn();
  // Counting accepted connections tells a new connection from a login sent over the old one, which
  // would leave the count at 1.
  EXPECT_EQ(gameServer.accepted(), 2);
  EXPECT_EQ(bus->count(kMsgLoggedIn), 2);
}

TEST_F(LoginChainTest, FiftyLoginsInARowLeaveNoThreadOrSocketBehind) {
  // One login comes before the counting, so that threads and files that are opened once and then
  // kept belong to the baseline. Only what grows with each login then shows as a difference.
  logIn();
  settle();
  const int threads = entriesIn("/proc/self/task");
  const int files = entriesIn("/proc/self/fd");
  for (int i = 0; i < 50; ++i) {
    // An ASSERT inside logIn returns from logIn alone. This wrapper ends the test at the first
    // login that fails and names it, instead of running the rest.
    ASSERT_NO_FATAL_FAILURE(logIn()) << "login " << i;
  }
  // Sockets and threads of the last login may still be closing, so frames are run before counting
  // again.
  settle();
  EXPECT_EQ(entriesIn("/proc/self/task"), threads);
  EXPECT_EQ(entriesIn("/proc/self/fd"), files);
  EXPECT_EQ(bus->count(kMsgConnectionFailure) + bus->count(kMsgConnectionBreak), 0);
}

TEST_F(LoginChainTest, NoPasswordTokenOrPushIdReachesTheLog) {
  // The collector has to exist before the login starts, or the first lines would be missed.
  LogLines lines;
  LoginModle::shared()->sendPlatformAgentAuth("mika", "pw-SECRET-1");
  answerAgent(1, "platform-SECRET-2");
  // Each secret value contains the word SECRET, so one search at the end covers the password, the
  // platform token and both parts of the game token.
  answerLoginServer(0, "acct-SECRET-3|opaque-SECRET-4|127.0.0.1|" + std::to_string(gameServer.port()));
  ASSERT_TRUE(takeGameLogin());
  answerGameLogin();
  ASSERT_TRUE(frameUntil([&] { return bus->count(kMsgLoggedIn) == 1; }));
  // Guards the search below: with no lines collected at all, it would pass without proving
  // anything.
  EXPECT_FALSE(lines.lines().empty());
  EXPECT_EQ(gameLoginName, kPushId);
  EXPECT_FALSE(lines.mentions("SECRET"));
}

TEST_F(LoginChainTest, TheAddressCacheAnswersFromItsFileAndFromEarlierLookups) {
  const std::string cache = engine::FileUtils::shared().getWritablePath() + "Document/Caches/dns.plist";
  engine::FileUtils::shared().createDirectories(engine::FileUtils::shared().getWritablePath() +
                                                "Document/Caches");
  engine::FileUtils::shared().writeFileAtomically(
      cache,
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>agent.pomupiku.invalid</key>"
      "<string>127.0.0.1</string></dict></plist>");
  // The file has to be written before this call, which takes its entries in. Names under "invalid"
  // are reserved and don't resolve, so the answer for the agent's name can only come from the
  // file.
  loadDNSCache();
  EXPECT_EQ(getDomainIp("agent.pomupiku.invalid"), "127.0.0.1");
  // A numeric address comes back as it is, without any entry for it in the file.
  EXPECT_EQ(getDomainIp("10.1.2.3"), "10.1.2.3");
  EXPECT_EQ(getDomainIp("localhost"), "127.0.0.1");
  // The file has no entry for localhost, so this answer was stored by the lookup just before it.
  // The order of the two calls matters.
  EXPECT_EQ(getIpFromDNSCache("localhost"), "127.0.0.1");
  // A name that can't be resolved gives an empty string, which callers have to check for.
  EXPECT_EQ(getDomainIp("nothing.invalid"), "");

  // The chain resolves the servers' host name through it.
  NetworkSettings::shared().serverHost = "agent.pomupiku.invalid";
  logIn();
}

}  // namespace
}  // namespace kz::test
