// The tower's floors and the ladder's bracket runs, mirrored as the client moves them.

#include <gtest/gtest.h>

#include "Libs/Protocol/Message/CSMsgGameOverLostReqEx.h"
#include "Libs/Protocol/Message/CSMsgPveGameEndReqEx.h"
#include "Libs/Protocol/Message/CSMsgPveGameStartReqEx.h"
#include "Libs/Protocol/Message/SCMsgLeaveRoomEx.h"
#include "Libs/Protocol/Message/SCMsgPveGameEndRspEx.h"
#include "Libs/Protocol/Message/SCMsgRaceGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgSkillInfoEx.h"
#include "Libs/Protocol/Message/SCMsgTaskInfoNotEx.h"
#include "Tests/Server/Support/Battle.h"

namespace server::testing {
namespace {

using namespace Oro::DiraduvER::Protocol;

// Plays one floor from start to end and returns the answer to the first end report. The start's
// answer is not awaited: the end answer is expected as the very next frame after the items
// exchange. The final drain takes whatever follows until 300 ms pass in silence, so that the next
// floor begins with an empty stream.
SCMsgPveGameEndRsp playFloor(LoggedIn& player, int floor, bool win) {
  carryNothing(player.game);
  CSMsgPveGameStartReq start;
  start.set_floor(floor);
  player.game.send<CSMsgPveGameStartReqEx>(start);
  CSMsgPveGameEndReq end;
  end.set_iswin(win ? 1 : 0);
  player.game.send<CSMsgPveGameEndReqEx>(end);
  // Both boards may report; the second report is not answered.
  player.game.send<CSMsgPveGameEndReqEx>(end);
  const auto answer = player.game.expect<SCMsgPveGameEndRspEx>();
  player.game.drain();
  return answer;
}

// Two free games are spent in turn: floor 1 won takes the first, floor 2 lost takes none, floor 2
// won takes the second. The repeat of floor 1 then has to be paid for. A fresh login afterwards
// reads what the server kept of all this.
TEST(Tower, FloorsCostFreeGamesOrCrystalsAndTheClimbIsMirrored) {
  TestServer server;
  LoggedIn player = newNamedPlayer(server, "device-a", "とう");
  const auto first = playFloor(player, 1, true);  // a free game
  EXPECT_EQ(first.iswin(), 1);
  EXPECT_EQ(first.ret(), 0);
  // ASSERT stops the test here, as the lines below would otherwise index past the end of a shorter
  // list.
  ASSERT_EQ(first.rewards_size(), 3);
  EXPECT_EQ(first.rewards(0).rewardval(), 10);
  EXPECT_EQ(first.rewards(1).rewardcount(), 100);
  EXPECT_EQ(first.rewards(2).type(), 3);
  EXPECT_EQ(playFloor(player, 2, false).rewards_size(), 0);  // the continue floor: free
  const auto cleared = playFloor(player, 2, true);  // the second free game; first clear gives the skill
  ASSERT_EQ(cleared.rewards_size(), 3);
  EXPECT_EQ(cleared.rewards(2).type(), 4);
  EXPECT_EQ(cleared.rewards(2).rewardval(), 21);
  EXPECT_EQ(playFloor(player, 1, true).ret(), 0);      // no free game left: 5 crystals
  EXPECT_EQ(playFloor(player, 9, true).ret(), -7001);  // a floor that does not exist changes nothing

  const LoggedIn back = login(server, "device-a");
  // Three wins paid gold: 100 for floor 1, 200 for floor 2 and 100 for floor 1 again. The lost
  // game and the refused floor 9 added nothing.
  EXPECT_EQ(back.answer.money(0), 3010u + 100 + 200 + 100);
  // Only the fourth win cost crystals, which leaves 96.
  EXPECT_EQ(back.answer.money(1), 101u - 5);
  EXPECT_EQ(back.answer.exp(), 40u);
  // Clearing floor 2 opened floor 3. The last floor challenged is 1, from the paid repeat, so the
  // refused floor 9 left no trace here either.
  EXPECT_EQ(back.answer.pveunlockfloor(), 3);
  EXPECT_EQ(back.answer.pvecurchallengefloor(), 2);
  EXPECT_EQ(back.answer.pvelastchallengefloor(), 1);
  EXPECT_EQ(back.answer.pvefreegamecount(), 0);
  EXPECT_EQ(back.answer.sessiontoken(), 600);
  const auto skills = back.push<SCMsgSkillInfoEx>();
  ASSERT_EQ(skills.allskills_size(), 1);
  EXPECT_EQ(skills.allskills(0), 21);
  ASSERT_EQ(skills.skillbooks_size(), 1);
  EXPECT_EQ(skills.skillbooks(0).count(), 2u);

  // A free game comes back after "RestoreNeedTime".
  server.clock.advance(600);
  const LoggedIn later = login(server, "device-a");
  // The manual clock moved exactly 600 s, enough for one of the two spent games. The 600 in the
  // next check is a full interval again, not a remainder.
  EXPECT_EQ(later.answer.pvefreegamecount(), 1);
  EXPECT_EQ(later.answer.sessiontoken(), 600);
}

// The same battle's end as each side was told it, so a test can compare the two.
struct Stage {
  SCMsgRaceGameEndNot winner, loser;
};

// One ladder battle in which `loser` fills his board first.
Stage ladderBattle(LoggedIn& winner, LoggedIn& loser) {
  match(winner, loser, true);
  startBattle(winner, loser, true);
  loser.game.send<CSMsgGameOverLostReqEx>(CSMsgGameOverLostReq());
  // Each player has a connection of his own, so reading the winner's first does not depend on
  // which notice was sent first. On each connection the end notice must come before the one for
  // leaving the room.
  Stage stage{winner.game.expect<SCMsgRaceGameEndNotEx>(), loser.game.expect<SCMsgRaceGameEndNotEx>()};
  for (LoggedIn* player : {&winner, &loser}) {
    player->game.expect<SCMsgLeaveRoomEx>();
    // Empties both streams, because these players go on to further battles whose answers are
    // expected in strict order.
    player->game.drain();
  }
  return stage;
}

// Task 110 is accepted before any battle, so that the first one can count. The second pair, c and
// d, plays only to give a's run an opponent of equal standing: a and c have one win each when they
// meet.
TEST(Ladder, JoiningARunCountsOnceForItsTask) {
  TestServer server;
  LoggedIn a = newNamedPlayer(server, "device-a", "えー");
  LoggedIn b = newNamedPlayer(server, "device-b", "びー");
  LoggedIn c = newNamedPlayer(server, "device-c", "しー");
  LoggedIn d = newNamedPlayer(server, "device-d", "でぃー");
  acceptTasks(a.game, {110});  // join the ladder (goal 2)
  // Reads the progress through a new login, from the task information pushed there. It gives -1
  // unless exactly one task is listed, so a lost or extra task cannot pass for a count.
  const auto progress = [&] {
    const auto tasks = login(server, "device-a").push<SCMsgTaskInfoNotEx>();
    return tasks.tasks_size() == 1 ? tasks.tasks(0).reachconncount() : -1;
  };
  ladderBattle(a, b);
  ladderBattle(c, d);
  EXPECT_EQ(progress(), 1) << "the run's first battle joins it";
  // progress() has logged in the same device since `a` did, so the next stage is played over a new
  // connection.
  LoggedIn again = login(server, "device-a");
  ladderBattle(again, c);
  EXPECT_EQ(progress(), 1) << "the run's next stage is no new joining";
}

// Four players make two stages: a beats b and c beats d, then c beats a. The levels count wins, so
// a loser keeps what he had: 1 to 0 after the first battle, 2 to 1 after the last.
TEST(Ladder, StagesPairEqualRunsAndTheBracketGrowsWinnerFirst) {
  TestServer server;
  LoggedIn a = newNamedPlayer(server, "device-a", "えー");
  LoggedIn b = newNamedPlayer(server, "device-b", "びー");
  LoggedIn c = newNamedPlayer(server, "device-c", "しー");
  LoggedIn d = newNamedPlayer(server, "device-d", "でぃー");
  const Stage first = ladderBattle(a, b);
  EXPECT_EQ(first.winner.racelevel(), 1);
  EXPECT_EQ(first.loser.racelevel(), 0);
  ASSERT_EQ(first.winner.wininfo_size(), 2);
  EXPECT_EQ(first.winner.wininfo(0).socialid(), a.answer.socialid());
  EXPECT_EQ(first.winner.wininfo(1).name(), "びー");
  ASSERT_GE(first.winner.rewards_size(), 1);
  EXPECT_EQ(first.winner.rewards(0).type(), 2) << "money first";
  ladderBattle(c, d);
  const Stage second = ladderBattle(c, a);
  ASSERT_EQ(second.winner.wininfo_size(), 4);
  // The winner's earlier bracket comes first and the loser's follows, each in its own order of
  // winner first: c, d and then a, b. Both sides have to be sent the same order.
  const uint64_t expected[] = {c.answer.socialid(), d.answer.socialid(), a.answer.socialid(),
                               b.answer.socialid()};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(second.winner.wininfo(i).socialid(), expected[i]);
    EXPECT_EQ(second.loser.wininfo(i).socialid(), expected[i]);
  }
  EXPECT_EQ(second.winner.racelevel(), 2);
  EXPECT_EQ(second.loser.racelevel(), 1);

  // The fee (100 + 10 %) and one entry went at the run's first start only, and no energy; two wins' 80
  // experience reached level 2 (50), whose reward is 500 gold and 5 energy.
  const LoggedIn winner = login(server, "device-c");
  // Both stages of c's run are counted, while a, whose run ended with the loss, is back at 0 in
  // the last check although the battle's notice still said 1.
  EXPECT_EQ(winner.answer.racelevel(), 2);
  EXPECT_EQ(winner.answer.racecount(), 2);
  EXPECT_EQ(winner.answer.level(), 2u);
  EXPECT_EQ(winner.answer.exp(), 30u);
  EXPECT_EQ(winner.answer.money(0), 3010u - 110 + 500);
  EXPECT_EQ(winner.answer.power(), 5 + 5);
  EXPECT_EQ(login(server, "device-a").answer.racelevel(), 0);
}

}  // namespace
}  // namespace server::testing
