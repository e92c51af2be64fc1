// The account requests: the game login and its reply that fills the player record and the client data, the
// record's later pushes (level, daily login, score, ranks, pet), the nickname and the login server's answer
// on the game connection. The push registration id and the tokens never reach the log.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/GameGlobals.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/InviteModle.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/LoginModle.h"
#include "Classes/Network/UserRequest.h"
#include "Engine/Core/Clock.h"
#include "Engine/Files/UserDefault.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgChoosePetReqEx.h"
#include "Libs/Protocol/Message/CSMsgLoginReqEx.h"
#include "Libs/Protocol/Message/CSMsgSetNickNameReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateClientDataReqEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenAckEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenReqEx.h"
#include "Libs/Protocol/Message/SCMsgDailyLoginRewardNotEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Libs/Protocol/Message/SCMsgLoginRspEx.h"
#include "Libs/Protocol/Message/SCMsgOtherRankUpdateNotEx.h"
#include "Libs/Protocol/Message/SCMsgPetInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgRankUpdateNotEx.h"
#include "Libs/Protocol/Message/SCMsgSelfZhaoDaiHaoEx.h"
#include "Libs/Protocol/Message/SCMsgSetNickNameRspEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateUserDataNotEx.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;
using test::intOf;
using test::row;

// Feeds server messages to the bound UserRequest and checks what lands in the models, on the bus,
// in the Java calls and in the log; in the other direction it compares the id and body of what the
// request sends. loginReply is the accepted login that most cases start from, with values picked
// so that each conversion shows: wide numbers that get cut, a fraction, a rank counted from 0 and
// a negative streak. The cases change one field of a fresh copy and deliver it through login(). An
// accepted login also starts the shared heartbeat, which the fixture has to stop.
proto::SCMsgLoginRsp loginReply() {
  proto::SCMsgLoginRsp login;
  login.set_resultcode(0);
  login.set_sessiontoken(0x7'0000'0258ll);  // 600 s in the low 32 bits
  login.set_name("みかん");
  login.set_headid(2);
  login.set_socialid(0x1234'5678'9ABCull);
  login.add_money(0x1'0000'1000ull);  // gold 4096 in the low 32 bits
  login.add_money(77);
  login.set_score(512.8);
  login.set_power(3);
  login.set_dayusepowercount(4);
  login.set_reserverestorepowertime(90);
  login.set_racelevel(2);
  login.set_racecount(5);
  login.set_exp(340);
  login.set_level(12);
  login.set_pvefreegamecount(3);
  login.set_pvepaygamecount(1);
  login.set_pveunlockfloor(9);
  login.set_pvecurchallengefloor(6);
  login.set_pvelastchallengefloor(5);
  login.set_rank(0);
  login.set_pvpcontinuewincount(-3);
  login.set_fightstrength(88.25);
  return login;
}

class Account : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    // Rows exist for pets 1 and 2 alone, with different talents, so a test can name an unknown pet
    // and can tell whose talent was taken.
    files.writeTable(DataTable::kPet,
                     test::dict({{"1", row({{"Talent", "6"}})}, {"2", row({{"Talent", "9"}})}}));
    // Level 13 is one above the 12 of loginReply, and it is the level the level-up push reports.
    files.writeTable(DataTable::kGlobal, row({{"UnlockPvpReqFloor", "30"}, {"UnlockPvpReqLevel", "13"}}));
    makeModles();
    haveJava({"getGcmRegid", "restoreOrder", "setuserid"});
    // The value the Java side hands back as the push id. The send test looks for this same text in
    // the login body and then makes sure the log does not hold it.
    java->results["getGcmRegid"] = std::string("push-9f3e2a");
    request = bind(UserRequest::sharedUserRequest());
    listen({kMsgLoggedIn, kMsgResponseError, kMsgResponseWarning, kMsgPlayerLevelUp, kMsgDailyLoginResult,
            kMsgNicknameSetResult});
  }
  UserModle& user() { return modle<UserModle>(); }
  // The default argument is evaluated on each call, so every plain login() delivers a newly built
  // reply.
  void login(const proto::SCMsgLoginRsp& reply = loginReply()) { deliver<proto::SCMsgLoginRspEx>(reply); }

  void TearDown() override {
    // The heartbeat belongs to a shared object that outlives the test. It is stopped while the
    // fixture is still whole, before the base class takes its part down.
    HeartPackRequest::sharedHeartPackRequest()->stop();
    RequestTest::TearDown();
  }
  static bool heartbeating() { return HeartPackRequest::sharedHeartPackRequest()->isWaitingToSend(); }

  UserRequest* request = nullptr;
};

TEST_F(Account, SendsTheLoginAndTheNewPlayersChoices) {
  // One of the sends below goes through this object, so the test ends here if it was not made.
  ASSERT_NE(LoginModle::shared(), nullptr);
  // The push id travels in the login's name field, not the player's name. One builder serves both
  // ways to log in and the device that has no push id.
  const auto loginBody = [](const std::string& pushId) {
    return bytes<proto::CSMsgLoginReq>([&](auto& b) {
      b.set_authtoken("42|x|127.0.0.1|8005");
      b.set_name(pushId);
      b.set_downtype("jp");
    });
  };
  expectSends({
      {"the login with the push id", [&] { request->sendLogin("42|x|127.0.0.1|8005"); }, 1001,
       loginBody("push-9f3e2a")},
      {"the login chain's own call",
       [&] {
         // The login chain's callback is given no token. It takes the one held by the network
         // object, so that has to be set first; the body must then equal that of the direct call.
         KZNetwork::sharedKZNetwork()->setAuthToken("42|x|127.0.0.1|8005");
         LoginModle::shared()->onConnetGameServerSuccess(nullptr);
       },
       1001, loginBody("push-9f3e2a")},
      {"the nickname", [&] { request->sendSetNickName("みかん"); }, 1122,
       bytes<proto::CSMsgSetNickNameReq>([](auto& b) { b.set_nickname("みかん"); })},
      {"the pet", [&] { request->sendSelectPet(2); }, 1081,
       bytes<proto::CSMsgChoosePetReq>([](auto& b) { b.set_petid(2); })},
      {"the client data",
       [&] {
         request->sendUpdateClientData({7, 0, 1});
       },
       1118, bytes<proto::CSMsgUpdateClientDataReq>([](auto& b) {
         // The slots go out in the order given, zeros included, since their position carries the
         // meaning.
         for (const int value : {7, 0, 1}) b.add_clientdata(value);
       })},
      {"the login by token", [&] { request->sendLoginByAuthtoken("tok-55ab"); }, 2001,
       bytes<proto::LoginByAuthTokenReq>([](auto& b) {
         b.set_authtoken("tok-55ab");
         b.set_downtype("jp");
       })},
  });
  // With the Java method gone the login is still sent, with an empty push id in its body.
  java->present.erase("getGcmRegid");
  expectSends({{"a device without a push id", [&] { request->sendLogin("42|x|127.0.0.1|8005"); }, 1001,
                loginBody("")}});
  // Checked after all the sends above, so the log covers both login routes and the login by token.
  EXPECT_FALSE(logged("push-9f3e2a"));
  EXPECT_FALSE(logged("tok-55ab"));
  EXPECT_FALSE(logged("42|x"));
}

TEST_F(Account, TheLoginReplyFillsThePlayerRecord) {
  login();
  // The player's own id keeps all its 64-bit value, unlike the first money entry, which is cut to
  // 32 bits.
  EXPECT_EQ(user().userId, 0x1234'5678'9ABCull);
  EXPECT_EQ(user().name, "みかん");
  EXPECT_EQ(user().headId, 2);
  EXPECT_EQ(user().level, 12);
  EXPECT_EQ(user().exp, 340);
  // 0x100001000 without its upper half is 0x1000, which is 4096. Money is read by position: gold
  // first, crystal second.
  EXPECT_EQ(user().gold, 4096);
  EXPECT_EQ(user().crystal, 77);
  // The fraction is dropped, not rounded: 512.8 gives 512.
  EXPECT_EQ(user().score, 512);
  // The server counts ranks from 0 and the record from 1.
  EXPECT_EQ(user().rank, 1);
  EXPECT_EQ(user().energy, 3);
  EXPECT_EQ(user().energyUsedToday, 4);
  // A losing run of any length is held as -1, so the server's -3 does not survive as a count.
  EXPECT_EQ(user().pvpWinStreak, -1);
  EXPECT_EQ(user().ladderCount, 5);
  EXPECT_EQ(user().raceLevel, 2);
  // One field of the reply, the race level, fills both this and raceLevel.
  EXPECT_EQ(user().ladderContinueLevel, 2);
  EXPECT_FLOAT_EQ(user().fightStrength, 88.25f);
  EXPECT_EQ(user().currentFloor, 6);
  // A floor under challenge (6) is both the current floor and the run to continue; the last
  // challenged floor (5) is not used here. The first case below shows the other branch.
  EXPECT_EQ(user().continueFloor, 6);
  EXPECT_EQ(user().unlockedFloor, 9);
  EXPECT_EQ(user().pveFreeTimes, 3);
  EXPECT_EQ(user().pvePayTimes, 1);
  // 600 is the low half of the session token in loginReply, 0x258. The stamp next to it is the
  // second at which the reply was handled, so the two together say when the next free game is due.
  EXPECT_EQ(user().pveRestoreDelay, 600);
  EXPECT_EQ(user().pveRestoreStamp, static_cast<int>(engine::Clock::wallSeconds()));
  EXPECT_EQ(user().loginCount, 1);
  EXPECT_TRUE(modle<BattleModle>().loggedIn);
  EXPECT_EQ(engine::UserDefault::shared().getStringForKey("MyName"), "みかん");
  EXPECT_EQ(bus->count(kMsgLoggedIn), 1);
  EXPECT_TRUE(heartbeating());

  // The invitation request stands from the first login on.
  proto::SCMsgSelfZhaoDaiHao code;
  code.set_number("AB12");
  deliver<proto::SCMsgSelfZhaoDaiHaoEx>(code);
  EXPECT_EQ(modle<InviteModle>().getInviteCode(), "AB12");

  struct Case {
    const char* what;
    std::function<void(proto::SCMsgLoginRsp&)> change;
    std::function<void()> check;
  };
  // The replies go to the record the first login has already filled, so a missing field must
  // overwrite the old value: crystal has to fall from 77 to 0, not merely stay unset.
  const Case cases[] = {
      {"no floor challenged: the last one, and no run", [](auto& l) { l.set_pvecurchallengefloor(0); },
       [&] {
         EXPECT_EQ(user().currentFloor, 5);
         EXPECT_EQ(user().continueFloor, 0);
       }},
      {"one money kind: no crystal", [](auto& l) { l.mutable_money()->RemoveLast(); },
       [&] {
         EXPECT_EQ(user().gold, 4096);
         EXPECT_EQ(user().crystal, 0);
       }},
      {"no money at all", [](auto& l) { l.clear_money(); },
       [&] {
         EXPECT_EQ(user().gold, 0);
         EXPECT_EQ(user().crystal, 0);
       }},
      {"the unranked rank wraps to 0", [](auto& l) { l.set_rank(0xFFFFFFFFu); },
       [&] { EXPECT_EQ(user().rank, 0); }},
  };
  for (const auto& c : cases) {
    // A fresh reply for each case keeps one case's change out of the next.
    proto::SCMsgLoginRsp reply = loginReply();
    c.change(reply);
    login(reply);
    SCOPED_TRACE(c.what);
    c.check();
  }
  // One login at the top and one for each of the four cases.
  EXPECT_EQ(user().loginCount, 5);
}

TEST_F(Account, OnlyTheFirstLoginOfTheProcessRestoresStoreOrders) {
  // The flag is a global, so this case depends on starting with it clear.
  EXPECT_FALSE(gLoginState);
  login();
  login();
  EXPECT_TRUE(gLoginState);
  EXPECT_EQ(javaCalls("restoreOrder").size(), 1u);
  // Unlike the order restore, the user id is passed to Java at each login, and what is passed is
  // the player's name.
  ASSERT_EQ(javaCalls("setuserid").size(), 2u);
  EXPECT_EQ(std::get<std::string>(javaCalls("setuserid").front().arguments.at(0)), "みかん");
  // The two log lines read "first login" and "login again", one for each branch.
  EXPECT_TRUE(logged("首次登陆"));
  EXPECT_TRUE(logged("重登陆"));
}

TEST_F(Account, ARefusedLoginLeavesTheRecordAsItWas) {
  // Differs from the 4096 in the reply, so a record filled in spite of the refusal would show.
  user().gold = 10;
  proto::SCMsgLoginRsp refused = loginReply();
  // The rest of the reply stays complete; the result code alone must keep it out of the record.
  refused.set_resultcode(-1001);
  login(refused);
  EXPECT_EQ(intOf(lastPayload(kMsgResponseError), "ErrorId"), -1001);
  EXPECT_EQ(user().gold, 10);
  EXPECT_EQ(user().loginCount, 0);
  EXPECT_FALSE(modle<BattleModle>().loggedIn);
  EXPECT_EQ(bus->count(kMsgLoggedIn), 0);
  EXPECT_FALSE(heartbeating());
  // Before the check: the login state and the store's orders.
  EXPECT_TRUE(gLoginState);
  EXPECT_EQ(javaCalls("restoreOrder").size(), 1u);
}

TEST_F(Account, TheClientDataAndItsSwitchesComeWithTheLogin) {
  auto& clientData = modle<ClientDataModle>();
  auto& sound = modle<SoundModle>();
  struct Case {
    const char* what;
    std::vector<int> slots;
    std::vector<int> held;
    bool crystal, effects, music;
  };
  // Slot 3 is the crystal switch, as the first two rows show. The rows run in order on the same
  // models, so each starts from the switches the one before it left. In the last row the default
  // list holds 1 in slots 4 and 5 while both sound switches stay false, which shows that defaults
  // fill the list without being applied.
  const Case cases[] = {
      {"six slots set all three switches", {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, true, false, false},
      {"four slots set the crystal switch only", {0, 0, 0, 0}, {0, 0, 0, 0}, false, false, false},
      {"none: the defaults, switches untouched", {}, {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, false, false, false},
  };
  for (const auto& c : cases) {
    proto::SCMsgLoginRsp reply = loginReply();
    for (const int value : c.slots) reply.add_clientdata(value);
    login(reply);
    EXPECT_EQ(clientData.getClientDataList(), c.held) << c.what;
    EXPECT_EQ(user().useCrystal, c.crystal) << c.what;
    EXPECT_EQ(sound.getSoundEffect(), c.effects) << c.what;
    EXPECT_EQ(sound.getSoundBackground(), c.music) << c.what;
  }
}

TEST_F(Account, PushesKeepTheRecordCurrent) {
  // No login comes first here, so the record still has its starting values, level 1 among them.
  proto::SCMsgLevelUpNot levelUp;
  levelUp.set_curlevel(13);
  levelUp.set_curexp(20);
  auto* reward = levelUp.add_rewards();
  reward->set_type(2);
  reward->set_rewardval(1);
  reward->set_rewardcount(5);
  deliver<proto::SCMsgLevelUpNotEx>(levelUp);
  const DictionaryUtil levelled(lastPayload(kMsgPlayerLevelUp));
  EXPECT_EQ(levelled.getInt("level"), 13);
  EXPECT_EQ(levelled.getInt("exp"), 20);
  // The server's type 2 with value 1 reaches the client as type 201.
  EXPECT_EQ(intOf(levelled.getArray("Rewards")->objectAtIndex(0), "Type"), 201);
  EXPECT_EQ(user().level, 1);      // written when the popup is seen
  EXPECT_EQ(user().unlockTip, 1);  // level 13 opens PvP

  proto::SCMsgDailyLoginRewardNot daily;
  daily.set_continuelogincount(3);
  reward = daily.add_rewards();
  reward->set_type(2);
  reward->set_rewardval(0);
  reward->set_rewardcount(250);
  deliver<proto::SCMsgDailyLoginRewardNotEx>(daily);
  // Type 2 with value 0 is gold, and this push credits it to the record at once.
  EXPECT_EQ(user().gold, 250);
  EXPECT_EQ(user().dayLoginIndex, 3);
  // The message carries the count of days in a row, not a success code.
  EXPECT_EQ(intOf(lastPayload(kMsgDailyLoginResult), "result"), 3);

  proto::SCMsgUpdateUserDataNot data;
  data.set_score(77.7);
  data.set_level(40);
  deliver<proto::SCMsgUpdateUserDataNotEx>(data);
  EXPECT_EQ(user().score, 77);
  // The push also carried level 40, but the score is all that is taken from it here.
  EXPECT_EQ(user().level, 1);
  // An absent score reads as 0 and is written as such, so an empty push clears the score.
  deliver<proto::SCMsgUpdateUserDataNotEx>({});
  EXPECT_EQ(user().score, 0);

  proto::SCMsgRankUpdateNot rank;
  rank.set_rank(41);
  rank.set_fightstrength(120.5);
  deliver<proto::SCMsgRankUpdateNotEx>(rank);
  EXPECT_EQ(user().rank, 42);
  EXPECT_FLOAT_EQ(user().fightStrength, 120.5f);

  proto::SCMsgOtherRankUpdateNot other;
  other.set_ranktype(2);
  other.set_rank(9);
  other.set_param(3300);
  deliver<proto::SCMsgOtherRankUpdateNotEx>(other);
  // These ranks are kept by rank type and also count from 1, so 9 becomes 10; the param field is
  // the score that goes with the rank.
  EXPECT_EQ(user().getOtherRank(2), 10);
  EXPECT_DOUBLE_EQ(user().getOtherRankScore(2), 3300);

  // A pet this client has no row for leaves the current one; 0 stands for the first pet.
  for (const auto& [pet, current] : std::initializer_list<std::pair<int, int>>{{2, 2}, {7, 2}, {0, 1}}) {
    proto::SCMsgPetInfoNot pets;
    pets.set_curpetid(pet);
    deliver<proto::SCMsgPetInfoNotEx>(pets);
    EXPECT_EQ(user().currentPetId, current) << "pet " << pet;
  }
  // The talent follows the pet: the loop ends on pet 1, whose row says 6, where pet 2 would have
  // given 9.
  EXPECT_EQ(user().talentId, 6);
}

TEST_F(Account, TheNicknameAnswerSetsTheNameOnlyWhenAccepted) {
  proto::SCMsgSetNickNameRsp answer;
  answer.set_result(-1203);
  // The refusal carries a name as well, so it is the result code that keeps it out of the record.
  answer.set_nickname("もも");
  deliver<proto::SCMsgSetNickNameRspEx>(answer);
  EXPECT_EQ(user().name, "");
  EXPECT_EQ(intOf(lastPayload(kMsgResponseWarning), "ErrorId"), -1203);
  // The outcome is announced on refusal too, with false as its data, so a listener hears back
  // either way.
  EXPECT_FALSE(dynamic_cast<engine::Bool*>(last(kMsgNicknameSetResult)->getData())->getValue());
  EXPECT_FALSE(engine::UserDefault::shared().getBoolForKey("IsLogined"));

  // The same message with only the code changed, its nickname still set, now takes effect.
  answer.set_result(0);
  deliver<proto::SCMsgSetNickNameRspEx>(answer);
  EXPECT_EQ(user().name, "もも");
  EXPECT_TRUE(engine::UserDefault::shared().getBoolForKey("IsLogined"));
  EXPECT_TRUE(dynamic_cast<engine::Bool*>(last(kMsgNicknameSetResult)->getData())->getValue());
  EXPECT_EQ(last(kMsgNicknameSetResult)->getSender(), request);
}

TEST_F(Account, TheLoginServersAnswerNeedsAWholeSession) {
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  // A marker host: if it is still there after an answer, that answer was not used.
  network->setHost("10.0.0.1");
  proto::LoginByAuthTokenAck ack;
  // A refusal with a whole session, a session that lacks its port, and text with no separators.
  // Each must leave the connection alone.
  for (const auto& [result, token] : std::initializer_list<std::pair<int, const char*>>{
           {-5, "42|x|127.0.0.1|1"}, {0, "42|x|127.0.0.1"}, {0, "garbage"}}) {
    ack.set_result(result);
    ack.set_sessiontoken(token);
    deliver<proto::LoginByAuthTokenAckEx>(ack);
    EXPECT_EQ(network->getHost(), "10.0.0.1") << token;
    EXPECT_FALSE(network->isConnected()) << token;
  }
  ack.set_result(0);
  // Four parts are required and a further one does no harm. The third part is the host and the
  // fourth the port, while the token is kept whole, extra part included.
  ack.set_sessiontoken("42|x|127.0.0.1|1|extra");
  deliver<proto::LoginByAuthTokenAckEx>(ack);
  EXPECT_EQ(network->getAuthToken(), "42|x|127.0.0.1|1|extra");
  EXPECT_EQ(network->getHost(), "127.0.0.1");
  EXPECT_EQ(network->getPort(), 1);
  EXPECT_TRUE(network->isConnected());
  // The network object is shared, so the connection is closed here and not left to later tests.
  network->closeServer();
}

}  // namespace
}  // namespace kz
