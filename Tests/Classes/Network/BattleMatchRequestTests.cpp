// Match-making and the course of a networked battle: what each request sends, and what the match, the
// opponent's details, the start seeds and fruit kinds, the result and the robot's card do to the battle and
// player models and the bus. Replies about an opponent that is not there leave the record alone.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/RandomMT.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgRobotPvpEndReqEx.h"
#include "Libs/Protocol/Message/SCMsgAskRobotInfoRspEx.h"
#include "Libs/Protocol/Message/SCMsgCancelMatchRspEx.h"
#include "Libs/Protocol/Message/SCMsgEnemyInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemyRankNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameStartNotEx.h"
#include "Libs/Protocol/Message/SCMsgLeaveRoomEx.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNotEx.h"
#include "Libs/Protocol/Message/SCMsgReadyNotEx.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;
using test::intOf;

// Delivers the server's battle messages to the bound BattleRequest and reads the outcome from the
// battle and player models, the shared random streams and the recorded bus messages. match()
// stands for the server finding an opponent: it creates the opponent record that later details,
// ranks and skills change, so tests that need one call it first. Several cases deliver the same
// message before and after a match to show what still happens without that record. Sends are
// compared by message id and body.
class BattleMatch : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    makeModles();
    request = bind(BattleRequest::getInstance());
    listen({kMsgMatchFound, kMsgBattleReady, kMsgMatchAgain, kMsgMatchCancelled, kMsgBattleStart,
            kMsgBattleEnd, kMsgResponseWarning});
  }
  BattleModle& battle() { return modle<BattleModle>(); }
  UserModle& user() { return modle<UserModle>(); }

  // The change runs after all fields are set and just before delivery, so a case can override one
  // value and keep the rest.
  void match(const std::function<void(proto::SCMsgMatchResultNot&)>& change = nullptr) {
    proto::SCMsgMatchResultNot found;
    found.set_headid(3);
    found.set_socialid(0x1234'0000'0007ull);
    found.set_name("相手");
    found.set_racelevel(2);
    found.set_score(1234.9);
    found.set_rank(4);
    found.set_pvpcontinuewincount(6);
    found.set_level(11);
    if (change) change(found);
    deliver<proto::SCMsgMatchResultNotEx>(found);
  }

  BattleRequest* request = nullptr;
};

TEST_F(BattleMatch, SendsTheMatchAndFlowRequests) {
  // Most of these requests are a bare message id with no body; the robot result is the one that
  // carries data.
  const std::string empty;
  expectSends({
      {"match", [&] { request->sendMatchPlayer(); }, 1003, empty},
      {"match cancel", [&] { request->sendMatchPlayerCancel(); }, 1058, empty},
      {"ladder match", [&] { request->sendLadderRaceMatchPlayer(); }, 1064, empty},
      {"ladder cancel", [&] { request->sendLadderRaceMatchPlayerCancel(); }, 1066, empty},
      {"ready", [&] { request->sendBattlePrepare(); }, 1006, empty},
      {"board full", [&] { request->sendGameEnd(); }, 1016, empty},
      {"robot card", [&] { request->sendGetPvpRobotInfo(); }, 1132, empty},
      {"robot start", [&] { request->sendPvpRobotStart(); }, 1134, empty},
      {"robot won", [&] { request->sendPvpRobotEnd(true); }, 1135,
       bytes<proto::CSMsgRobotPvpEndReq>([](auto& b) { b.set_iswin(1); })},
      {"robot lost", [&] { request->sendPvpRobotEnd(false); }, 1135,
       bytes<proto::CSMsgRobotPvpEndReq>([](auto& b) { b.set_iswin(0); })},
  });
  // The battle model asks through its hooks, by game mode, once logged in.
  battle().loggedIn = true;
  battle().gameMode = kGameModePvp;
  battle().sendMatch();
  battle().gameMode = kGameModeLadder;
  battle().sendMatchCancle();
  // The game mode picks the message: a match in PvP goes out as 1003, and a cancel in ladder mode
  // as 1066, not the 1058 of a plain cancel.
  EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{{1003, empty}, {1066, empty}}));
}

TEST_F(BattleMatch, AMatchMakesTheOpponentsRecord) {
  match();
  EXPECT_TRUE(battle().opponentMatched);
  EXPECT_EQ(battle().opponentName, "相手");
  const UserProperty* opponent = battle().opponent.get();
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(opponent->playerId, 7);  // the low 32 bits
  EXPECT_EQ(opponent->name, "相手");
  EXPECT_EQ(opponent->headId, 3);
  // The match names no pet; the head id 3 serves for both.
  EXPECT_EQ(opponent->petId, 3);
  EXPECT_EQ(opponent->level, 11);
  EXPECT_EQ(opponent->score, 1234);
  EXPECT_EQ(opponent->rank, 5);
  // A new opponent starts with both ranks equal, the server's 4 counted from 1. They part when a
  // later rank push arrives.
  EXPECT_EQ(opponent->previousRank, 5);
  EXPECT_EQ(opponent->raceLevel, 2);
  EXPECT_EQ(opponent->winStreak, 6);
  EXPECT_EQ(bus->count(kMsgMatchFound), 1);
  // The message has no data: a listener reads the opponent from the battle model, which is filled
  // by then.
  EXPECT_EQ(last(kMsgMatchFound)->getData(), nullptr);

  struct Case {
    const char* what;
    std::function<void(proto::SCMsgMatchResultNot&)> change;
    int rank, streak, score;
  };
  // Each row changes one field and expects the other two columns at their usual 5, 6 and 1234. The
  // rank is raised by one in 32 bits, so all bits set comes round to 0. The score is cut toward
  // zero, so -7.9 gives -7 and not -8, and 1e300 is held at the largest int.
  const Case cases[] = {
      {"rank 0 is the first place", [](auto& m) { m.set_rank(0); }, 1, 6, 1234},
      {"all bits set wrap to unranked", [](auto& m) { m.set_rank(0xFFFFFFFFu); }, 0, 6, 1234},
      {"a negative run is a loss", [](auto& m) { m.set_pvpcontinuewincount(-5); }, 5, -1, 1234},
      {"a negative score truncates toward zero", [](auto& m) { m.set_score(-7.9); }, 5, 6, -7},
      {"a score beyond an int saturates", [](auto& m) { m.set_score(1e300); }, 5, 6, INT32_MAX},
  };
  for (const auto& c : cases) {
    // Each match replaces the values of the one before, so the rows do not depend on their order.
    match(c.change);
    EXPECT_EQ(battle().opponent->rank, c.rank) << c.what;
    EXPECT_EQ(battle().opponent->winStreak, c.streak) << c.what;
    EXPECT_EQ(battle().opponent->score, c.score) << c.what;
  }
}

TEST_F(BattleMatch, DetailsAndRankChangeTheOpponentThatIsThere) {
  proto::SCMsgEnemyInfoNot info;
  info.set_score(88.5);
  info.set_level(14);
  info.set_continuewincount(-2);
  proto::SCMsgEnemyRankNot rank;
  rank.set_rank(9);

  // Before any match (a first robot battle, a reset): nothing to change, nothing breaks.
  deliver<proto::SCMsgEnemyInfoNotEx>(info);
  deliver<proto::SCMsgEnemyRankNotEx>(rank);
  // Details and rank do not create a record; a match has to come first.
  EXPECT_EQ(battle().opponent.get(), nullptr);

  match();
  deliver<proto::SCMsgEnemyInfoNotEx>(info);
  deliver<proto::SCMsgEnemyRankNotEx>(rank);
  EXPECT_EQ(battle().opponent->level, 14);
  // 88.5 loses its fraction, and the run of -2 below is held as -1, the same conversions as in the
  // match itself.
  EXPECT_EQ(battle().opponent->score, 88);
  EXPECT_EQ(battle().opponent->winStreak, -1);
  // The rank push moves the rank from 5 to 10 and leaves the old place here, so the change can
  // still be told.
  EXPECT_EQ(battle().opponent->previousRank, 5);
  EXPECT_EQ(battle().opponent->rank, 10);
  EXPECT_EQ(bus->messages.size(), 1u);  // only the match was announced
}

TEST_F(BattleMatch, LeavingAndCancellingAreAnnounced) {
  match();
  deliver<proto::SCMsgLeaveRoomEx>({});
  // Leaving clears the flag and asks for a new match.
  EXPECT_FALSE(battle().opponentMatched);
  EXPECT_EQ(bus->count(kMsgMatchAgain), 1);

  // A refused cancel warns and is still announced with its code.
  for (const int result : {0, -3005}) {
    proto::SCMsgCancelMatchRsp answer;
    answer.set_result(result);
    deliver<proto::SCMsgCancelMatchRspEx>(answer);
    EXPECT_EQ(intOf(lastPayload(kMsgMatchCancelled), "result"), result);
  }
  EXPECT_EQ(bus->count(kMsgMatchCancelled), 2);
  EXPECT_EQ(bus->count(kMsgResponseWarning), 1);
  EXPECT_EQ(intOf(lastPayload(kMsgResponseWarning), "ErrorId"), -3005);
}

TEST_F(BattleMatch, ReadinessSeedsTheMirrorAndTakesTheOpponentsSkills) {
  proto::SCMsgReadyNot ready;
  // A negative seed keeps its bits when stored unsigned: -2 becomes 0xFFFFFFFE.
  ready.set_enemyscenerandseed(-2);
  ready.add_enemycarryskills(12);
  ready.add_enemycarryskills(31);
  RandomSystem* random = RandomSystem::sharedRandomSystem();

  // Without an opponent record the seed, the flag and the message still come.
  deliver<proto::SCMsgReadyNotEx>(ready);
  EXPECT_EQ(random->seeds[1], 0xFFFFFFFEu);
  EXPECT_TRUE(battle().battleReady);
  EXPECT_EQ(bus->count(kMsgBattleReady), 1);

  match();
  // A skill already in the list shows that the server's skills replace it and are not added to it.
  battle().opponent->skillIds = {5};
  deliver<proto::SCMsgReadyNotEx>(ready);
  EXPECT_EQ(battle().opponent->skillIds, (std::vector<int>{12, 31}));
  // Streams are compared through a second generator given the same seed: equal first numbers mean
  // the seed arrived. This works while the stream under test has not been drawn from since it was
  // seeded, and the delivery just above seeds it again.
  RandomMT expected;
  expected.initSeed(0xFFFFFFFEu);
  EXPECT_EQ(random->randoms[6]->generateUInt(), expected.generateUInt());
}

TEST_F(BattleMatch, TheStartSeedsEveryStreamAndTakesTheServersFruitKinds) {
  proto::SCMsgGameStartNot start;
  // Seven different seeds, so two streams swapped by mistake would not pass.
  start.set_selfscenerandseed(100);
  start.set_fruitrandseed(101);
  start.set_skillrandseed(102);
  start.set_createsoilrandseed(103);
  start.set_createsoilfruitrandseed(104);
  start.set_attackposrandseed(105);
  start.set_skillattackrandseed(106);
  // Set by hand so that the check further down can see the start clear it.
  battle().battleReady = true;
  deliver<proto::SCMsgGameStartNotEx>(start);

  RandomSystem* random = RandomSystem::sharedRandomSystem();
  // (seed, generator, stored seed)
  const int table[][3] = {{100, 5, 0}, {101, 0, 2}, {102, 3, 5}, {103, 1, 3},
                          {104, 2, 4}, {105, 7, 7}, {106, 4, 6}};
  for (const auto& [seed, generator, stored] : table) {
    RandomMT expected;
    expected.initSeed(static_cast<uint32_t>(seed));
    EXPECT_EQ(random->randoms[generator]->generateUInt(), expected.generateUInt())
        << "generator " << generator;
    EXPECT_EQ(random->seeds[stored], static_cast<uint32_t>(seed)) << "stored seed " << stored;
  }
  EXPECT_FALSE(battle().battleReady);
  EXPECT_EQ(bus->count(kMsgBattleStart), 1);

  struct Case {
    const char* what;
    std::vector<int32_t> stowage;
    std::vector<int> kinds;
  };
  const std::vector<int> own{1, 2, 3, 4, 5, 6};
  // The kinds come packed in bytes, lowest first: a count, then one byte for each kind. 0x00030201
  // says one kind, 2, and the bytes after it are not read. 0xFF090803 says three: 8, 9 and 0xFF,
  // which as a signed byte is -1. A count of 0, or of 9 with three bytes behind it, leaves the
  // player's own list.
  const Case cases[] = {
      {"one kind of id 2 in two elements", {0x00030201, 0x00000004}, {2}},
      {"three kinds, the top byte read signed", {static_cast<int32_t>(0xFF090803u)}, {8, 9, -1}},
      {"none given", {}, own},
      {"a count of 0", {0x00030200}, own},
      {"a count beyond the bytes present", {0x00030209}, own},
  };
  for (const auto& c : cases) {
    // Put back before each case, since the last three expect the list to be untouched and the
    // first two overwrite it.
    user().gameFruitIds = own;
    // The same message is used again, and elements added to a repeated field would pile up.
    start.clear_fruitstowage();
    for (const int32_t element : c.stowage) start.add_fruitstowage(element);
    deliver<proto::SCMsgGameStartNotEx>(start);
    EXPECT_EQ(user().gameFruitIds, c.kinds) << c.what;
  }
}

TEST_F(BattleMatch, TheEndIsAnnouncedBeforeTheStreakMoves) {
  int streakSeen = 0;
  struct Watcher : engine::Object {
    std::function<void()> seen;
    void onEnd(CCMessage*) { seen(); }
  };
  auto watcher = engine::Ref<Watcher>::adopt(new Watcher());
  // Runs while the message is being handed out, so it catches the streak as a listener sees it at
  // that moment.
  watcher->seen = [&] { streakSeen = user().pvpWinStreak; };
  CCMessageManager::defaultManager()->registerReceiver(watcher, kMsgBattleEnd, nullptr, &Watcher::onEnd,
                                                       watcher);

  struct Case {
    int before, winner, after;
  };
  // A win adds one, even from the -1 that marks a loss, so -1 becomes 0 and not 1. A loss sets -1
  // however long the run was: 7 drops straight to -1.
  for (const auto& [before, winner, after] : {Case{3, 1, 4}, Case{-1, 1, 0}, Case{7, 0, -1}}) {
    user().pvpWinStreak = before;
    // Cleared in each round so that the 1 checked below comes from this battle's end and not from
    // the last.
    user().levelUpState = 0;
    proto::SCMsgGameEndNot end;
    end.set_iswinner(winner);
    auto* reward = end.add_rewards();
    reward->set_type(2);
    reward->set_rewardval(1);
    reward->set_rewardcount(50);
    deliver<proto::SCMsgGameEndNotEx>(end);
    EXPECT_EQ(streakSeen, before);
    EXPECT_EQ(user().pvpWinStreak, after);
    EXPECT_EQ(user().levelUpState, 1);
    const DictionaryUtil result(lastPayload(kMsgBattleEnd));
    EXPECT_EQ(result.getBool("IsWinner"), winner != 0);
    ASSERT_NE(result.getArray("Rewards"), nullptr);
    ASSERT_EQ(result.getArray("Rewards")->count(), 1u);
    EXPECT_EQ(intOf(result.getArray("Rewards")->objectAtIndex(0), "Type"), 201);
  }
  // The watcher's function refers to locals of this test and the manager is shared, so it must be
  // taken off before they go.
  CCMessageManager::defaultManager()->removeReceiver(watcher);
}

TEST_F(BattleMatch, TheRobotsCardBecomesTheRobotRecord) {
  proto::SCMsgAskRobotInfoRsp card;
  auto* info = card.mutable_playerinfo();
  info->set_name("ロボ");
  info->set_level(9);
  info->set_headid(2);
  info->set_authid("x");
  info->set_fightstrength(50);
  info->set_score(700.6);
  deliver<proto::SCMsgAskRobotInfoRspEx>(card);
  const UserProperty* robot = battle().robot.get();
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot->name, "ロボ");
  EXPECT_EQ(robot->level, 9);
  EXPECT_EQ(robot->headId, 2);
  // As with a matched opponent, the pet is taken from the head id.
  EXPECT_EQ(robot->petId, 2);
  EXPECT_EQ(robot->score, 700);
  // A missing rank reads as 0 and becomes 1, the same as first place.
  EXPECT_EQ(robot->rank, 1);  // no rank given
  EXPECT_EQ(robot->winStreak, 0);
  // The card's text id is not turned into a player id.
  EXPECT_EQ(robot->playerId, 0);

  // info still points into the same card, so the second delivery repeats the first with a rank and
  // a run added.
  info->set_rank(3);
  info->set_continuewincount(-4);
  deliver<proto::SCMsgAskRobotInfoRspEx>(card);
  EXPECT_NE(battle().robot.get(), robot);
  EXPECT_EQ(battle().robot->rank, 4);
  // A new card is a new record, so the previous rank starts equal to the rank: 3 gives 4 for both.
  EXPECT_EQ(battle().robot->previousRank, 4);
  EXPECT_EQ(battle().robot->winStreak, -1);
  // The card changes the model without any of the messages listened for; whoever needs the robot
  // reads it from there.
  EXPECT_TRUE(bus->messages.empty());
}

}  // namespace
}  // namespace kz
