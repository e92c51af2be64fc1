// Battles against another player and against the robot: match-making, the start, the relay of the moves,
// the verdict and what follows it, and a player who leaves or vanishes.

#include <map>

#include <gtest/gtest.h>

#include "Libs/Protocol/Message/CSMsgAddElementReqEx.h"
#include "Libs/Protocol/Message/CSMsgAddElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgAskRobotInfoReqEx.h"
#include "Libs/Protocol/Message/CSMsgAttackReqEx.h"
#include "Libs/Protocol/Message/CSMsgCancelMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgComboCountReqEx.h"
#include "Libs/Protocol/Message/CSMsgDelElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgDoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgGameOverLostReqEx.h"
#include "Libs/Protocol/Message/CSMsgReadyReqEx.h"
#include "Libs/Protocol/Message/CSMsgRiseSoilReqEx.h"
#include "Libs/Protocol/Message/CSMsgRobotPvpEndReqEx.h"
#include "Libs/Protocol/Message/CSMsgRobotPvpStartReqEx.h"
#include "Libs/Protocol/Message/CSMsgUndoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUseSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitMatchReqEx.h"
#include "Libs/Protocol/Message/SCMsgAddElementNotEx.h"
#include "Libs/Protocol/Message/SCMsgAddElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgAskRobotInfoRspEx.h"
#include "Libs/Protocol/Message/SCMsgCancelMatchRspEx.h"
#include "Libs/Protocol/Message/SCMsgDelElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameStartNotEx.h"
#include "Libs/Protocol/Message/SCMsgLeaveRoomEx.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNotEx.h"
#include "Libs/Protocol/Message/SCMsgReadyNotEx.h"
#include "Libs/Protocol/Message/SCMsgTaskUpdateNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUseSkillNotEx.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRspEx.h"
#include "Tests/Server/Support/Battle.h"

namespace server::testing {
namespace {

using namespace Oro::DiraduvER::Protocol;
using Oro::Game::Protocol::SCMsgUseSkillNotEx;
using Oro::Game::Protocol::SCMsgWaitMatchRspEx;

// The start's gold with the first day's login reward.
constexpr uint64_t kGoldAfterLogin = 3010;

// Keeps the message ids in the order the frames came and drops the bodies, so that a whole run of
// messages can be compared with a list in one check. A frame too many, one missing or two swapped
// all make that check fail.
std::vector<int> ids(const std::vector<ScriptClient::Frame>& frames) {
  std::vector<int> result;
  for (const auto& frame : frames) result.push_back(frame.id);
  return result;
}

// One battle is played from the match to the rewards. The checks go from the live messages to a
// fresh login at the end, which shows that the server kept the results and did not merely announce
// them.
TEST(Battle, TwoPlayersAreMatchedStartWithMatchingSeedsAndFightToAResult) {
  TestServer server;
  LoggedIn a = newNamedPlayer(server, "device-a", "あか");
  LoggedIn b = newNamedPlayer(server, "device-b", "あお");
  match(a, b);
  // Holds what each side was told on the way to the start: the opponent found, the ready notice
  // and the start itself. Reading them here also leaves both streams at the first move.
  const Started seen = startBattle(a, b);
  EXPECT_EQ(seen.foundByA.socialid(), b.answer.socialid());
  EXPECT_EQ(seen.foundByA.name(), "あお");
  EXPECT_EQ(seen.foundByA.level(), 1);
  EXPECT_EQ(seen.foundByA.headid(), 2);
  // Each board starts from the seed that the other's mirror was given.
  EXPECT_EQ(seen.startA.selfscenerandseed(), seen.readyToB.enemyscenerandseed());
  // The seeds cross over: A is told B's seed for its mirror and the other way round. If they were
  // not crossed, each player would watch an opponent's board that differs from the one being
  // played.
  EXPECT_EQ(seen.startB.selfscenerandseed(), seen.readyToA.enemyscenerandseed());
  for (const auto& start : {seen.startA, seen.startB}) {
    for (int32_t seed :
         {start.selfscenerandseed(), start.fruitrandseed(), start.skillrandseed(), start.createsoilrandseed(),
          start.createsoilfruitrandseed(), start.attackposrandseed(), start.skillattackrandseed()}) {
      // A protobuf number that was never set reads as 0, so a seed other than 0 shows that the
      // server filled the field in, for each of the seven seeds and for both players.
      EXPECT_NE(seed, 0);
    }
    EXPECT_EQ(start.fruitstowage_size(), 0);
  }

  // The moves reach the other board under their notification ids, in order; the sender gets nothing.
  CSMsgAddElementReq add;
  add.set_param(0x10005);
  add.mutable_element()->set_elem(0x10250503);
  add.mutable_element()->set_effect(4);
  a.game.send<CSMsgAddElementReqEx>(add);
  CSMsgAddElementsReq attack;
  attack.set_addtype(2);
  attack.add_elements()->set_elem(0x10010100);
  a.game.send<CSMsgAddElementsReqEx>(attack);
  CSMsgDelElementsReq removed;
  removed.set_deltype(1);
  removed.add_position(0x00020003);
  a.game.send<CSMsgDelElementsReqEx>(removed);
  CSMsgUpdateElementsReq moved;
  moved.add_position(0x01020304);
  a.game.send<CSMsgUpdateElementsReqEx>(moved);
  // Each pair gives the id that A sends and the id under which B must get it. For these messages
  // only the id changes: what goes out as 1053 with two bytes of body arrives as 1052 with the
  // same two bytes.
  const struct {
    int from, to;
  } sameBody[] = {{1053, 1052}, {1054, 1051}, {1031, 1018}, {1049, 1019}, {1035, 1040}};
  for (const auto& relay : sameBody) a.game.sendRaw(relay.from, std::string("\x08\x07", 2));

  const auto one = b.game.expect<SCMsgAddElementNotEx>();
  EXPECT_EQ(one.element().elem(), 0x10250503);
  EXPECT_EQ(one.element().effect(), 4);
  const auto many = b.game.expect<SCMsgAddElementsNotEx>();
  // An assertion that stops the test is needed here, because the next line reads element 0, which
  // must not be done on an empty list.
  ASSERT_EQ(many.elements_size(), 1);
  EXPECT_EQ(many.elements(0).elem(), 0x10010100);
  const auto gone = b.game.expect<SCMsgDelElementsNotEx>();
  ASSERT_EQ(gone.position_size(), 1);
  EXPECT_EQ(gone.position(0), 0x00020003);
  const auto fell = b.game.expect<Oro::Game::Protocol::SCMsgUpdateElementsNotEx>();
  EXPECT_EQ(fell.position(0), 0x01020304);
  for (const auto& relay : sameBody) {
    const auto frame = b.game.next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->id, relay.to);
    EXPECT_EQ(frame->body, std::string("\x08\x07", 2));
  }
  // B has read the last relay by now, so the server has dealt with all of A's moves. An echo to A
  // would show up within this wait of 200 ms.
  EXPECT_FALSE(a.game.next(std::chrono::milliseconds(200)));

  // B's board is full: both hear the verdict; a second report and a late move are ignored.
  b.game.send<CSMsgGameOverLostReqEx>(CSMsgGameOverLostReq());
  b.game.send<CSMsgGameOverLostReqEx>(CSMsgGameOverLostReq());
  const auto won = a.game.expect<SCMsgGameEndNotEx>();
  const auto lost = b.game.expect<SCMsgGameEndNotEx>();
  EXPECT_EQ(won.iswinner(), 1);
  EXPECT_EQ(lost.iswinner(), 0);
  ASSERT_EQ(won.rewards_size(), 2);
  EXPECT_EQ(won.rewards(0).type(), 1);
  // The 40 of the first reward is the experience and the 200 of the second the gold that the login
  // further down must show. The first carries its amount in rewardval, the second in rewardcount.
  EXPECT_EQ(won.rewards(0).rewardval(), 40);
  EXPECT_EQ(won.rewards(1).type(), 2);
  EXPECT_EQ(won.rewards(1).rewardcount(), 200);
  // Sent before either stream is drained, so that a move relayed after the end would turn up in
  // B's list below.
  a.game.send<CSMsgAddElementReqEx>(add);
  // An initializer list copies its elements, so the loop goes over pointers in order to drain the
  // two real connections.
  for (LoggedIn* player : {&a, &b}) {
    const std::vector<int> after = ids(player->game.drain());
    // The verdict itself has been read already. The exact list therefore also proves that B's
    // second report brought no second verdict, and that winner and loser are sent the same kinds
    // of message in the same order.
    EXPECT_EQ(after, (std::vector<int>{1057, 1108, 1155, 1155, 1116, 1117, 1060}));
  }

  // A new login gives exactly what the battle implied.
  const LoggedIn winner = login(server, "device-a");
  EXPECT_EQ(winner.answer.money(0), kGoldAfterLogin + 200);
  EXPECT_EQ(winner.answer.exp(), 40u);
  EXPECT_EQ(winner.answer.power(), 4);
  // A new player has a score of 1000: the win adds 20 and the loss below takes 10.
  EXPECT_EQ(winner.answer.score(), 1020);
  EXPECT_EQ(winner.answer.pvpcontinuewincount(), 1);
  EXPECT_GT(winner.answer.reserverestorepowertime(), 0);
  const LoggedIn loser = login(server, "device-b");
  EXPECT_EQ(loser.answer.money(0), kGoldAfterLogin + 50);
  EXPECT_EQ(loser.answer.exp(), 15u);
  EXPECT_EQ(loser.answer.score(), 990);
  // The count carries its direction in its sign: 1 after a first win, -1 after a first loss.
  EXPECT_EQ(loser.answer.pvpcontinuewincount(), -1);
}

// Each count ends exactly one short of its task's goal. One report counted wrongly would complete
// a task or change its number, so both checks at the end would notice it.
TEST(Battle, TheBoardsReportsCountFruitsClearedAttacksSentAndSkillsUsed) {
  TestServer server;
  LoggedIn a = newNamedPlayer(server, "device-a", "かぞえ");
  LoggedIn b = newNamedPlayer(server, "device-b", "あいて");
  acceptTasks(a.game,
              {103, 105, 108});  // fruits cleared (goal 5), skills used (goal 2), attacks sent (goal 2)
  match(a, b);
  startBattle(a, b);
  // The positions are simply 0 up to pieces - 1. What matters to the count is how many there are
  // and the kind they are reported under.
  const auto removed = [&](int kind, int pieces) {
    CSMsgDelElementsReq body;
    body.set_deltype(kind);
    for (int i = 0; i < pieces; ++i) body.add_position(i);
    a.game.send<CSMsgDelElementsReqEx>(body);
  };
  removed(1, 3);  // a matched group
  removed(2, 1);  // swept around it
  removed(3, 4);  // a skill's effect is no clear of the player's
  // The number of pieces sits in the second lowest byte: attack(2) sends 0x10200 and attack(0)
  // sends 0x10000. Task 108 counts attacks and not pieces, so attack(2) adds one.
  const auto attack = [&](int count) {
    CSMsgAttackReq body;
    body.set_attackparam((1 << 16) | (count << 8));
    a.game.send<CSMsgAttackReqEx>(body);
  };
  attack(2);
  attack(0);  // a group too weak to send anything
  CSMsgUseSkillReq skill;
  skill.set_skillid(21);
  a.game.send<CSMsgUseSkillReqEx>(skill);
  a.game.sendRaw(1097, std::string("\x08\x01\x10\x15", 4));  // a skill tile made, not used
  // The two players' connections are read in no fixed order: the loss waits until the skill has come over.
  b.game.waitFor<SCMsgUseSkillNotEx>();
  b.game.send<CSMsgGameOverLostReqEx>(CSMsgGameOverLostReq());
  const auto update = a.game.waitFor<SCMsgTaskUpdateNotEx>();
  // Keyed by task id, so the test does not depend on the order in which the update lists the
  // tasks.
  std::map<int, int> progress;
  for (const auto& task : update.tasks()) {
    progress[task.taskid()] = task.reachconncount();
    EXPECT_EQ(task.iscomplete(), 0) << task.taskid();
  }
  // Task 103 gets 3 + 1 fruits, and the 4 removed by a skill stay out. Comparing whole maps also
  // shows that no fourth task is reported.
  EXPECT_EQ(progress, (std::map<int, int>{{103, 4}, {105, 1}, {108, 1}}));
}

// A lost connection is settled like a board that filled up: the score falls from 1000 to 990, the
// losing streak starts at -1 and the energy spent at the start, 5 down to 4, is not given back.
TEST(Battle, APlayerWhoVanishesInBattleLosesAndTheOpponentGetsTheResult) {
  TestServer server;
  LoggedIn a = newNamedPlayer(server, "device-a", "あか");
  LoggedIn b = newNamedPlayer(server, "device-b", "あお");
  match(a, b);
  startBattle(a, b);
  a.game.close();
  // B's verdict is awaited first, so that the battle has ended before A logs in again and reads
  // the totals.
  EXPECT_EQ(b.game.expect<SCMsgGameEndNotEx>().iswinner(), 1);
  const LoggedIn back = login(server, "device-a");
  EXPECT_EQ(back.answer.pvpcontinuewincount(), -1);
  EXPECT_EQ(back.answer.score(), 990);
  EXPECT_EQ(back.answer.power(), 4);
}

TEST(Battle, LeavingBeforeTheStartFreesThePartnerWhoIsNotQueuedAgain) {
  TestServer server;
  LoggedIn a = newNamedPlayer(server, "device-a", "あか");
  LoggedIn b = newNamedPlayer(server, "device-b", "あお");
  match(a, b);
  // Both match results are taken off the streams before the cancel, so that the replies read next
  // belong to the cancel.
  a.game.expect<SCMsgMatchResultNotEx>();
  b.game.expect<SCMsgMatchResultNotEx>();
  a.game.send<CSMsgCancelMatchReqEx>(CSMsgCancelMatchReq());
  EXPECT_EQ(a.game.expect<SCMsgCancelMatchRspEx>().result(), 0);
  b.game.expect<SCMsgLeaveRoomEx>();
  // A cancel with nothing to cancel still succeeds, and a new match request pairs afresh.
  a.game.send<CSMsgCancelMatchReqEx>(CSMsgCancelMatchReq());
  EXPECT_EQ(a.game.expect<SCMsgCancelMatchRspEx>().result(), 0);
  LoggedIn c = newNamedPlayer(server, "device-c", "きいろ");
  // B has to ask again just as the newcomer C does; both requests are answered before the pairing
  // is checked.
  for (LoggedIn* player : {&b, &c}) {
    player->game.send<CSMsgWaitMatchReqEx>(CSMsgWaitMatchReq());
    EXPECT_EQ(player->game.expect<SCMsgWaitMatchRspEx>().result(), 0);
  }
  // B must meet C and not A, who cancelled and no longer waits for anyone.
  EXPECT_EQ(b.game.expect<SCMsgMatchResultNotEx>().socialid(), c.answer.socialid());
  // Energy was not spent without a start.
  EXPECT_EQ(login(server, "device-a").answer.power(), 5);
}

// The player first queues as for a human opponent, asks for a robot, leaves the queue and only
// then starts the robot battle. From there on no second connection is needed to get the ready
// notice and the start.
TEST(Battle, ARobotBattleStartsAtOnceAndEndsWithTheClientsVerdict) {
  TestServer server;
  LoggedIn a = newNamedPlayer(server, "device-a", "あか");
  carryNothing(a.game);
  a.game.send<CSMsgWaitMatchReqEx>(CSMsgWaitMatchReq());
  EXPECT_EQ(a.game.expect<SCMsgWaitMatchRspEx>().result(), 0);
  a.game.send<CSMsgAskRobotInfoReqEx>(CSMsgAskRobotInfoReq());
  // The info is copied out of the reply, because the reply itself need not outlive this statement.
  const auto robot = a.game.expect<SCMsgAskRobotInfoRspEx>().playerinfo();
  EXPECT_GT(robot.headid(), 0);
  EXPECT_LE(robot.score(), 1500) << "inside the fixture's robot range for a score of 1000";
  EXPECT_NE(robot.authid(), "device-a");
  a.game.send<CSMsgCancelMatchReqEx>(CSMsgCancelMatchReq());
  EXPECT_EQ(a.game.expect<SCMsgCancelMatchRspEx>().result(), 0);
  a.game.send<CSMsgRobotPvpStartReqEx>(CSMsgRobotPvpStartReq());
  carryNothing(a.game);
  a.game.send<CSMsgReadyReqEx>(CSMsgReadyReq());
  EXPECT_NE(a.game.expect<SCMsgReadyNotEx>().enemyscenerandseed(), 0);
  a.game.expect<SCMsgGameStartNotEx>();
  CSMsgComboCountReq combo;
  combo.set_count(3);
  a.game.send<CSMsgComboCountReqEx>(combo);
  CSMsgRobotPvpEndReq end;
  // No second board reports here, so the client's own word decides the battle: 1 means that the
  // player won.
  end.set_iswin(1);
  a.game.send<CSMsgRobotPvpEndReqEx>(end);
  // The same end is sent twice. The gold below, 3010 + 150, and the single win in the streak show
  // that only the first one counts.
  a.game.send<CSMsgRobotPvpEndReqEx>(end);
  EXPECT_EQ(a.game.expect<SCMsgGameEndNotEx>().iswinner(), 1);
  // A robot battle ends with the first four messages of a battle between players; the last three,
  // 1116, 1117 and 1060, do not come.
  EXPECT_EQ(ids(a.game.drain()), (std::vector<int>{1057, 1108, 1155, 1155}));
  const LoggedIn back = login(server, "device-a");
  EXPECT_EQ(back.answer.power(), 4);
  EXPECT_EQ(back.answer.money(0), kGoldAfterLogin + 150);
  EXPECT_EQ(back.answer.pvpcontinuewincount(), 1);
}

}  // namespace
}  // namespace server::testing
