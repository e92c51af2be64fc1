// The first connect: agent, login and game servers, the record and the pushes that the loading scene waits
// for, and the refusals of the chain.

#include <fstream>

#include <gtest/gtest.h>

#include "Libs/Protocol/Message/CSMsgCarryItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgHeatBeatReqEx.h"
#include "Libs/Protocol/Message/CSMsgLoginReqEx.h"
#include "Libs/Protocol/Message/CSMsgSetNickNameReqEx.h"
#include "Libs/Protocol/Message/SCMsgCarryItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgDailyLoginRewardNotEx.h"
#include "Libs/Protocol/Message/SCMsgHeatBeatRspEx.h"
#include "Libs/Protocol/Message/SCMsgLoginRspEx.h"
#include "Libs/Protocol/Message/SCMsgPetInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgSelfZhaoDaiHaoEx.h"
#include "Libs/Protocol/Message/SCMsgSetNickNameRspEx.h"
#include "Libs/Protocol/Message/SCMsgShopItemNotEx.h"
#include "Libs/Protocol/Message/SCMsgTaskInfoNotEx.h"
#include "Tests/Server/Support/TestServer.h"

namespace server::testing {
namespace {

using namespace Oro::DiraduvER::Protocol;

TEST(Login, NewPlayerGetsTheRecordFirstThePushesAndTheTaskInformationLast) {
  TestServer server;
  const LoggedIn player = login(server, "device-new");
  const SCMsgLoginRsp& record = player.answer;
  EXPECT_EQ(record.resultcode(), 0);
  EXPECT_EQ(record.name(), "");
  EXPECT_GE(record.level(), 1u);
  EXPECT_GT(record.headid(), 0);
  ASSERT_EQ(record.money_size(), 2);
  // The start's gold and crystals, without the day's login reward (the client adds 1115 on top).
  EXPECT_EQ(record.money(0), 3000u);
  EXPECT_EQ(record.money(1), 100u);
  EXPECT_EQ(record.power(), 5);
  EXPECT_GE(record.pveunlockfloor(), 1);
  EXPECT_GE(record.pvelastchallengefloor(), 1);
  EXPECT_EQ(record.racecount(), 3);
  EXPECT_EQ(record.racelevel(), 0);
  EXPECT_EQ(record.clientdata_size(), 0);
  EXPECT_EQ(record.rank(), 0xFFFFFFFFu) << "a player without a name is unranked";

  EXPECT_EQ(player.pushes.back().id, SCMsgTaskInfoNotEx::kId);
  EXPECT_EQ(player.count(SCMsgShopItemNotEx::kId), 3);
  for (int id : {1075, 1069, 1083, 1156, 1108, 1155, 3002, 1115}) EXPECT_GE(player.count(id), 1) << id;
  EXPECT_EQ(player.count(1155), 2);
  const auto daily = player.push<SCMsgDailyLoginRewardNotEx>();
  EXPECT_EQ(daily.continuelogincount(), 1);
  EXPECT_EQ(player.push<SCMsgSelfZhaoDaiHaoEx>().number().size(), 8u);
}

TEST(Login, ReloginOnTheSameDayShowsTheRewardInTheTotalsAndNoSecondReward) {
  TestServer server;
  { const LoggedIn first = login(server, "device-a"); }
  const LoggedIn second = login(server, "device-a");
  // Day 1 of the fixture gives 10 gold and 1 crystal.
  EXPECT_EQ(second.answer.money(0), 3010u);
  EXPECT_EQ(second.answer.money(1), 101u);
  EXPECT_EQ(second.count(SCMsgDailyLoginRewardNotEx::kId), 0);
  // The next day continues the series.
  server.clock.advance(24 * 60 * 60);
  const LoggedIn third = login(server, "device-a");
  EXPECT_EQ(third.push<SCMsgDailyLoginRewardNotEx>().continuelogincount(), 2);
}

TEST(Login, TheSameDeviceIsTheSameAccountAndAnotherDeviceAnother) {
  TestServer server;
  const auto first = login(server, "device-a").answer.socialid();
  EXPECT_EQ(login(server, "device-a").answer.socialid(), first);
  EXPECT_NE(login(server, "device-b").answer.socialid(), first);
}

TEST(Login, ABadOrReusedTokenIsRefusedWithEveryFieldSet) {
  TestServer server;
  const std::string token = sessionToken(server, "device-a");
  ASSERT_EQ(std::count(token.begin(), token.end(), '|'), 3);
  const std::string forged =
      token.substr(0, token.find('|') + 1) + "00" + token.substr(token.find('|', token.find('|') + 1));
  for (const std::string& attempt : {forged, std::string("1|x|y|z"), std::string("garbage")}) {
    ScriptClient game(TestServer::kAddress, server.app().gamePort());
    CSMsgLoginReq request;
    request.set_authtoken(attempt);
    request.set_name("");
    game.send<CSMsgLoginReqEx>(request);
    EXPECT_NE(game.expect<SCMsgLoginRspEx>().resultcode(), 0) << attempt;
  }
  ScriptClient game(TestServer::kAddress, server.app().gamePort());
  CSMsgLoginReq request;
  request.set_authtoken(token);
  request.set_name("");
  game.send<CSMsgLoginReqEx>(request);
  EXPECT_EQ(game.expect<SCMsgLoginRspEx>().resultcode(), 0);
  // Used once: the same token does not log in again.
  ScriptClient again(TestServer::kAddress, server.app().gamePort());
  again.send<CSMsgLoginReqEx>(request);
  EXPECT_EQ(again.expect<SCMsgLoginRspEx>().resultcode(), -9005);
}

TEST(Login, ANamedAccountNeedsItsPasswordWhichIsNotKeptInTheClear) {
  TestServer server;
  int state = 0;
  EXPECT_FALSE(sessionToken(server, "device-a", "hanako", "secret-1", &state).empty());
  EXPECT_EQ(state, 1);
  EXPECT_TRUE(sessionToken(server, "device-b", "hanako", "wrong", &state).empty());
  EXPECT_EQ(state, 2);
  EXPECT_FALSE(sessionToken(server, "device-b", "hanako", "secret-1", &state).empty());
  server.restart();
  std::ifstream file(server.options().db, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find("secret-1"), std::string::npos);
}

TEST(Login, RequestsBeforeTheLoginAreRefusedWithTheirResultCode) {
  TestServer server;
  ScriptClient game(TestServer::kAddress, server.app().gamePort());
  CSMsgCarryItemReq items;
  game.send<CSMsgCarryItemReqEx>(items);
  EXPECT_EQ(game.expect<SCMsgCarryItemRspEx>().result(), -9006);
  game.send<CSMsgHeatBeatReqEx>(CSMsgHeatBeatReq());
  EXPECT_FALSE(game.next(std::chrono::milliseconds(300))) << "no heartbeat answer before the login";
}

TEST(Login, ANewLoginReplacesTheOldSessionAndTheHeartbeatIsAnswered) {
  TestServer server;
  LoggedIn first = login(server, "device-a");
  LoggedIn second = login(server, "device-a");
  EXPECT_TRUE(first.game.closedByServer());
  second.game.send<CSMsgHeatBeatReqEx>(CSMsgHeatBeatReq());
  second.game.expect<SCMsgHeatBeatRspEx>();
  // The login server's connection is the client's to close.
  EXPECT_FALSE(second.login.closedByServer(std::chrono::milliseconds(300)));
}

TEST(Login, NicknamesAreCheckedAndUnique) {
  TestServer server;
  LoggedIn first = newNamedPlayer(server, "device-a", "はなこ");
  LoggedIn second = login(server, "device-b");
  const std::pair<std::string, int> cases[] = {{"はなこ", -11002},
                                               {"", -11005},
                                               {"あいうえおかきくけこさ", -11005},
                                               {"a%sb", -11006},
                                               {"\xff\xfe", -11003}};
  for (const auto& [name, code] : cases) {
    CSMsgSetNickNameReq request;
    request.set_nickname(name);
    second.game.send<CSMsgSetNickNameReqEx>(request);
    EXPECT_EQ(second.game.expect<SCMsgSetNickNameRspEx>().result(), code) << name;
  }
  const LoggedIn again = login(server, "device-a");
  EXPECT_EQ(again.answer.name(), "はなこ");
  EXPECT_EQ(again.answer.headid(), 2);
  EXPECT_EQ(again.push<SCMsgPetInfoNotEx>().curpetid(), 2);
  EXPECT_NE(again.answer.rank(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace server::testing
