// The tower's requests and results (floors moved on and unlocked, analytics, the refusal) and the ladder's
// stage results (the bracket's end, the results list for the bracket, a result without rewards).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/CCLongInteger.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgPveGameEndReqEx.h"
#include "Libs/Protocol/Message/CSMsgPveGameStartReqEx.h"
#include "Libs/Protocol/Message/SCMsgPveGameEndRspEx.h"
#include "Libs/Protocol/Message/SCMsgRaceGameEndNotEx.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;
using test::intOf;
using test::row;
using Texts = std::vector<std::string>;

// Feeds the battle request tower and ladder results and checks how they change the user, tower and
// battle models, what is posted on the bus and what is reported through the Java analytics call.
// SetUp writes the tables before it makes the models, then allows the Java method, binds the
// request and starts recording. Each test sets the player's state, delivers one result and reads
// the outcome. Where results are delivered in a loop, that state is set again each round, because
// every result leaves its marks on the shared user model.
class TowerLadder : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    // Five floors; PvP and the ladder open late, so the first battles are reported as such.
    files.writeTable(DataTable::kTower,
                     test::array({row({{"Id", "1"}}), row({{"Id", "2"}}), row({{"Id", "3"}}),
                                  row({{"Id", "4"}}), row({{"Id", "5"}})}));
    files.writeTable(DataTable::kGlobal, row({{"UnlockPvpReqFloor", "10"},
                                              {"UnlockPvpReqLevel", "10"},
                                              {"UnlockRaceReqFloor", "20"},
                                              {"UnlockRaceReqLevel", "20"}}));
    files.writeTable(DataTable::kRace, row({{"PlayerCount", "8"}}));
    makeModles();
    haveJava({"flurryEvnet"});
    request = bind(BattleRequest::getInstance());
    listen({kMsgBattleEnd, kMsgRaceBattleEnd, kMsgResponseError});
    // A name outside ASCII, so the event texts also show that it reaches Java undamaged.
    user().name = "みかん";
  }
  UserModle& user() { return modle<UserModle>(); }

  // Delivers a tower result with one item reward of value 30 and count 2, which the posted rewards
  // show as one number, 30 x 2 = 60. A negative ret makes the result a refusal, whatever the win
  // flag says.
  void towerResult(int won, int ret = 0) {
    proto::SCMsgPveGameEndRsp end;
    end.set_iswin(won);
    end.set_ret(ret);
    auto* reward = end.add_rewards();
    reward->set_type(1);
    reward->set_rewardval(30);
    reward->set_rewardcount(2);
    deliver<proto::SCMsgPveGameEndRspEx>(end);
  }
  // Turns each recorded analytics call into its name followed by its texts, in the order of the
  // calls, so that whole events can be compared.
  std::vector<Texts> events() const {
    std::vector<Texts> seen;
    for (const auto& call : javaCalls("flurryEvnet")) {
      Texts texts{test::eventName(call)};
      for (const auto& text : test::eventTexts(call)) texts.push_back(text);
      seen.push_back(texts);
    }
    return seen;
  }

  BattleRequest* request = nullptr;
};

TEST_F(TowerLadder, SendsTheTowersStartAndEnd) {
  expectSends({
      {"start", [&] { request->sendPlayPveStart(4); }, 1089,
       bytes<proto::CSMsgPveGameStartReq>([](auto& b) { b.set_floor(4); })},
      {"won", [&] { request->sendPveBattleEnd(true); }, 1091,
       bytes<proto::CSMsgPveGameEndReq>([](auto& b) { b.set_iswin(1); })},
      {"lost", [&] { request->sendPveBattleEnd(false); }, 1091,
       bytes<proto::CSMsgPveGameEndReq>([](auto& b) { b.set_iswin(0); })},
  });
}

TEST_F(TowerLadder, ATowerResultMovesThePlayerUpTheFloors) {
  struct Case {
    const char* what;
    int current, unlocked, won;
    int currentAfter, unlockedAfter, continueAfter, newlyUnlocked;
  };
  // In the first row floor 4 is the highest unlocked of five, so a win unlocks 5, moves there and
  // continues from 5. In the second there is no floor 6: nothing is unlocked and the continue
  // floor keeps its 9. In the third the floor moves from 2 to 3 and the unlocked one stays. A loss
  // leaves both floors and sets the continue floor to 0.
  const Case cases[] = {
      {"the highest floor won unlocks the next", 4, 4, 1, 5, 5, 5, 5},
      {"the last floor won unlocks nothing and stays", 5, 5, 1, 5, 5, 9, 0},
      {"a lower floor won moves one up", 2, 6, 1, 3, 6, 3, 0},
      {"a loss keeps the floor and ends the run", 3, 5, 0, 3, 5, 0, 0},
  };
  for (const auto& c : cases) {
    user().currentFloor = c.current;
    user().unlockedFloor = c.unlocked;
    // The 9 is a marker that no win in the table would write, so finding it afterwards means that
    // the result left the field alone.
    user().continueFloor = 9;
    user().levelUpState = 0;
    modle<PveModle>().newlyUnlockedFloor = 0;
    towerResult(c.won);
    // The floor just played is kept apart, as the current floor may already have moved on.
    EXPECT_EQ(user().lastPlayedFloor, c.current) << c.what;
    EXPECT_EQ(user().currentFloor, c.currentAfter) << c.what;
    EXPECT_EQ(user().unlockedFloor, c.unlockedAfter) << c.what;
    EXPECT_EQ(user().continueFloor, c.continueAfter) << c.what;
    EXPECT_EQ(modle<PveModle>().newlyUnlockedFloor, c.newlyUnlocked) << c.what;
    EXPECT_EQ(user().levelUpState, 1) << c.what;
    const DictionaryUtil result(lastPayload(kMsgBattleEnd));
    EXPECT_EQ(result.getBool("IsWinner"), c.won != 0) << c.what;
    ASSERT_NE(result.getArray("Rewards"), nullptr);
    EXPECT_EQ(intOf(result.getArray("Rewards")->objectAtIndex(0), "Number"), 60) << c.what;
  }
  EXPECT_EQ(bus->count(kMsgBattleEnd), 4);
  // The first win reports two events in this order, as PvP is still closed for this player. Both
  // name floor 4, the one played, and not 5, the one moved to.
  EXPECT_EQ(events().front(), (Texts{"finishgame", "floor=4", "uid=みかん"}));
  EXPECT_EQ(events().at(1), (Texts{"towerpass", "floor=4", "result=1", "uid=みかん"}));
  EXPECT_EQ(events().back(), (Texts{"towerpass", "floor=3", "result=0", "uid=みかん"}));
}

TEST_F(TowerLadder, ARefusedTowerResultOnlyReportsTheLoss) {
  user().currentFloor = 2;
  user().unlockedFloor = 2;
  user().continueFloor = 2;
  user().level = 12;  // PvP is open: no "finishgame"
  // The win flag is set, but the refusal overrides it: the only event says result=0.
  towerResult(1, -2001);
  EXPECT_EQ(bus->count(kMsgResponseError), 1);
  EXPECT_EQ(intOf(lastPayload(kMsgResponseError), "ErrorId"), -2001);
  EXPECT_EQ(bus->count(kMsgBattleEnd), 0);
  // The played floor is recorded even for a refusal. The continue floor stays at 2, though, where
  // a real loss would set it to 0, so a refused result does not end the run.
  EXPECT_EQ(user().lastPlayedFloor, 2);
  EXPECT_EQ(user().unlockedFloor, 2);
  EXPECT_EQ(user().continueFloor, 2);
  EXPECT_EQ(user().levelUpState, 0);
  EXPECT_EQ(events(), (std::vector<Texts>{{"towerpass", "floor=2", "result=0", "uid=みかん"}}));
}

TEST_F(TowerLadder, ALadderResultRecordsTheStageAndTheBracket) {
  struct Case {
    const char* what;
    int level, won, continueAfter;
  };
  // The race table has 8 players and each stage doubles the group, so stage 3 is the last: 2 x 2 x
  // 2 = 8. A win at stage 2 continues from 2, while a win at stage 3 or any loss gives 0.
  const Case cases[] = {
      {"a won stage with players left goes on", 2, 1, 2},
      {"the stage that fills the bracket ends the run", 3, 1, 0},
      {"a lost stage ends the run", 1, 0, 0},
  };
  for (const auto& c : cases) {
    proto::SCMsgRaceGameEndNot end;
    end.set_iswinner(c.won);
    end.set_racelevel(c.level);
    for (int i = 0; i < 4; ++i) {
      auto* player = end.add_wininfo();
      player->set_name("p" + std::to_string(i));
      player->set_headid(i + 1);
      // Ids above 32 bits, so a narrowing on the way would show: player 3 must come out as
      // 0x100000003. That is why the results hold them as CCLongInteger and not as a plain
      // Integer.
      player->set_socialid(0x1'0000'0000ull + i);
    }
    auto* reward = end.add_rewards();
    reward->set_type(2);
    reward->set_rewardval(0);
    reward->set_rewardcount(300);
    // 5 is none of the expected outcomes, so each round shows that the level was really written.
    user().ladderContinueLevel = 5;
    user().levelUpState = 0;
    deliver<proto::SCMsgRaceGameEndNotEx>(end);

    EXPECT_EQ(user().raceLevel, c.level) << c.what;
    EXPECT_EQ(user().ladderContinueLevel, c.continueAfter) << c.what;
    EXPECT_EQ(user().levelUpState, 1) << c.what;
    // Posted twice with one dictionary, the ladder's first; the battle model keeps it and builds the bracket.
    ASSERT_EQ(bus->messages.size(), 2u) << c.what;
    EXPECT_EQ(bus->messages[0]->getType(), unsigned{kMsgRaceBattleEnd});
    EXPECT_EQ(bus->messages[1]->getType(), unsigned{kMsgBattleEnd});
    EXPECT_EQ(bus->messages[0]->getData(), bus->messages[1]->getData());
    EXPECT_EQ(bus->messages[0]->getSender(), request);
    const DictionaryUtil result(lastPayload(kMsgBattleEnd));
    EXPECT_EQ(result.getInt("RaceLevel"), c.level);
    EXPECT_EQ(result.getInt("RewardMoney"), 300);
    EXPECT_EQ(result.getBool("IsWinner"), c.won != 0);
    engine::Array* results = result.getArray("Results");
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->count(), 4u);
    // The last of the four entries, which also shows that the server's order is kept: index 3 is
    // "p3" with avatar 4.
    auto* entry = dynamic_cast<engine::Dictionary*>(results->objectAtIndex(3));
    EXPECT_EQ(dynamic_cast<CCLongInteger*>(entry->objectForKey("UserId"))->getValue(), 0x1'0000'0003ll);
    EXPECT_EQ(DictionaryUtil(entry).getStdString("Name"), "p3");
    EXPECT_EQ(intOf(entry, "AvatarId"), 4);
    EXPECT_EQ(modle<BattleModle>().ladderResult.get(), lastPayload(kMsgBattleEnd));
    ASSERT_NE(modle<BattleModle>().ladderTrees.get(), nullptr);
    EXPECT_EQ(modle<BattleModle>().ladderTrees->count(), 1u);
    // Each round expects exactly two messages and reads them by index, so the record must be empty
    // before the next one.
    bus->messages.clear();
  }
}

TEST_F(TowerLadder, ALadderResultWithoutRewardsOrAWholeBracketStillArrives) {
  proto::SCMsgRaceGameEndNot end;
  end.set_iswinner(1);
  end.set_racelevel(1);
  // Only names are set and no reward is added. The money must then read 0 and the reward list must
  // be an empty array, not a missing one, and all five players are still listed.
  for (int i = 0; i < 5; ++i) end.add_wininfo()->set_name("p" + std::to_string(i));
  deliver<proto::SCMsgRaceGameEndNotEx>(end);
  const DictionaryUtil result(lastPayload(kMsgBattleEnd));
  EXPECT_EQ(result.getInt("RewardMoney"), 0);
  EXPECT_EQ(result.getArray("Rewards")->count(), 0u);
  EXPECT_EQ(result.getArray("Results")->count(), 5u);
  // Five players make no bracket of 2, 4 or 8: none is drawn.
  ASSERT_NE(modle<BattleModle>().ladderTrees.get(), nullptr);
  EXPECT_EQ(modle<BattleModle>().ladderTrees->count(), 0u);
}

}  // namespace
}  // namespace kz
