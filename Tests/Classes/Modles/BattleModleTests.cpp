// The battle state: attack strength with talents, item and skill slots, barriers, ignition, the computer's
// skills, the reset before a battle, fruit kinds, match-making and the reset on a lost connection.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Config/KZConfig.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Systems/RandomSystem.h"
#include "Engine/Core/Clock.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgCancelMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgCancelRaceMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitRaceMatchReqEx.h"
#include "Tests/Classes/Network/RecordingClient.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using test::row;

// Checks the rules of the battle model one by one against small tables that the fixture writes
// itself. SetUp writes the tables before it registers the models, then takes the battle and user
// models from the factory and puts the global configuration back to its built-in values. The tests
// set fields on these two objects, call the battle and read the outcome from its fields, from the
// user, from recorded bus messages or from a recording client. Attack draws come from random
// stream 9, which a test seeds when the number of draws matters.
class Battle : public ::testing::Test {
 protected:
  void SetUp() override {
    // BuyCount is the number of uses an item enters its slot with: 2 for item 5 and 1 for item 8.
    files.writeTable(DataTable::kItem,
                     test::dict({{"5", row({{"BuyCount", "2"}})}, {"8", row({{"BuyCount", "1"}})}}));
    // Talent 6 has a percent first function (kind 1, 50) and a flat second one (kind 2, 6). The
    // tests use this row for the opponent, while the player's talent values come from talentList.
    files.writeTable(DataTable::kTalent, test::dict({{"6", row({{"Func1ValueType", "1"},
                                                                {"Func1Value", "50"},
                                                                {"Func2ValueType", "2"},
                                                                {"Func2Value", "6"}})}}));
    files.writeTable(DataTable::kSkill, test::dict({{"31", row({{"ICD", "5"}})}}));
    // All six fruits are open from level 1, so only the level limits decide how many kinds a
    // battle gets.
    for (int i = 0; i < 6; ++i) {
      fruits.emplace_back(std::to_string(i + 1), row({{"Id", std::to_string(i + 1)}, {"UnlockLevel", "1"}}));
    }
    files.writeTable(DataTable::kFruit, test::dict(fruits));
    // Levels 3 and 5 allow three and five fruit kinds; a battle starts with four.
    files.writeTable(DataTable::kLevelFruitStoreLimit,
                     test::dict({{"3", row({{"Level", "3"}, {"FruitCountLimit", "3"}})},
                                 {"5", row({{"Level", "5"}, {"FruitCountLimit", "5"}})}}));
    files.writeTable(DataTable::kFruitStoreParam, test::dict({{"1", row({{"InitFruitCount", "4"}})}}));
    ModleFactory::shardModleFactory()->registerModle();
    battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
    user = ModleFactory::shardModleFactory()->modle<UserModle>();
    // The configuration is global and several tests change it, so each test has to start from the
    // built-in values.
    KZConfig::gameConfig = kBuiltInGameConfig;
  }
  void divisor(float r) {
    // Both parameters get the same value, so the attack is n - trunc(n / r) whichever of the two
    // it uses.
    KZConfig::gameConfig.FruitAttackParam1 = KZConfig::gameConfig.FruitAttackParam2 = r;
  }
  RandomMT& oneOffStream() { return *RandomSystem::sharedRandomSystem()->randoms[9]; }

  test::GameFiles files;
  test::Entries fruits;
  BattleModle* battle = nullptr;
  UserModle* user = nullptr;
};

TEST_F(Battle, AttackStrength) {
  // The third case gives 30 - trunc(20.0) = 10, which the cap cuts to 7. Only the decrease brings
  // a floor: 2 - 3 ends at 0 in the last case, while the second case keeps its -1.
  const struct {
    int n;
    float r;
    bool decreaseOn;
    int expected;
  } cases[] = {
      {6, 1.5f, false, 2},   // 6 - trunc(4.0)
      {6, 0.8f, false, -1},  // 6 - trunc(7.5): no attack, no floor
      {30, 1.5f, false, 7},  // capped
      {6, 1.5f, true, 0},    // 2 less 3, never negative
  };
  // The amount is set for all cases, but it counts only where attackDecreaseOn is true.
  battle->attackDecrease = 3;
  for (const auto& each : cases) {
    divisor(each.r);
    battle->attackDecreaseOn = each.decreaseOn;
    EXPECT_EQ(battle->getAttackResult(0, each.n, true), each.expected) << each.n << " " << each.r;
    EXPECT_EQ(battle->getAttackResult(0, each.n, false), each.expected) << "the computer's side too";
  }
}

TEST_F(Battle, EveryAttackDrawsOnceFromTheOneOffStream) {
  oneOffStream().initSeed(5);
  battle->getAttackResult(0, 4, true);
  // An attack with a count of 0 still takes its draw. Skipping it would shift every later number
  // of the stream.
  battle->getAttackResult(0, 0, false);
  battle->getSpecialAttackResult(9, true);  // no draw
  RandomMT reference;
  reference.initSeed(5);
  // The reference takes two draws for the two attacks. The third numbers agree only if the special
  // attack took none.
  reference.generateUInt();
  reference.generateUInt();
  EXPECT_EQ(oneOffStream().generateUInt(), reference.generateUInt());
}

TEST_F(Battle, TalentsStrengthenAttacksInReals) {
  divisor(1000);  // the divisor takes nothing
  // The cap is lifted well above the expected results, so that it cannot hide what the talent
  // adds.
  KZConfig::gameConfig.AttackMaxCount = 100;
  user->talentId = 6;
  // Flat adds the value: 6 + 3 = 9. Percent adds a share of the attack: 4 + 150% = 10, and 4 + 50%
  // = 6.
  const struct {
    int valueType, value, n, expected;
  } player[] = {
      {2, 3, 6, 9},     // flat
      {1, 150, 4, 10},  // percent: 4 x 2.5
      {0, 50, 4, 6},    // any other kind is percent for the player
  };
  for (const auto& each : player) {
    // Entries 1 and 2 are the kind and value of the first function, which applies to normal
    // attacks. Entries 4 and 5 hold the second one, for special attacks.
    user->talentList = {0, each.valueType, each.value, 0, 0, 0};
    EXPECT_EQ(battle->getAttackResult(0, each.n, true), each.expected) << each.valueType;
  }
  // The list still carries the 50 percent of the last case. It has no effect, because the talent
  // id decides whether the list is looked at.
  user->talentId = 7;
  EXPECT_EQ(battle->getAttackResult(0, 4, true), 4);  // another talent changes nothing here

  // The computer's pet id is its talent id; its row 6 says percent (1) for the first function.
  EXPECT_EQ(battle->getAttackResult(0, 4, false), 4);
  // The opponent's talent is looked up once the battle is networked and has an opponent: 4 x 1.5 =
  // 6 with the row's 50 percent, against 4 just before.
  battle->networked = true;
  battle->opponent = UserProperty::create();
  battle->opponent->petId = 6;
  EXPECT_EQ(battle->getAttackResult(0, 4, false), 6);
  // Its second function is flat (2, or any kind but 1): sqrt(10 + 6) = 4.
  EXPECT_EQ(battle->getSpecialAttackResult(10, false), 4);
}

TEST_F(Battle, SpecialAttackIsTheCappedRoot) {
  // The root is cut to a whole number: sqrt(10) = 3.16 gives 3. For 100 the root is 10, and the
  // cap of 7 applies.
  EXPECT_EQ(battle->getSpecialAttackResult(10, false), 3);
  EXPECT_EQ(battle->getSpecialAttackResult(100, false), 7);
  user->talentId = 6;
  // The flat 6 is added under the root, not after it: sqrt(10 + 6) = 4, where 3 + 6 would be 9.
  user->talentList = {0, 0, 0, 0, 2, 6};
  EXPECT_EQ(battle->getSpecialAttackResult(10, true), 4);
  battle->attackDecreaseOn = true;
  battle->attackDecrease = 10;
  // The decrease applies to special attacks too and stops at 0: at most 7 is left after the cap,
  // less 10.
  EXPECT_EQ(battle->getSpecialAttackResult(100, true), 0);
}

TEST_F(Battle, ItemSlotsLieUnderColumnsZeroSixThree) {
  EXPECT_EQ(BattleModle::getSlotIndex(0, 0), 0);
  EXPECT_EQ(BattleModle::getSlotIndex(6, 0), 1);
  EXPECT_EQ(BattleModle::getSlotIndex(3, 0), 2);
  // Only row 0 holds item slots. A slot's column in any other row gives -1, as does a column that
  // has no slot.
  EXPECT_EQ(BattleModle::getSlotIndex(3, 1), -1);
  EXPECT_EQ(BattleModle::getSlotIndex(7, 0), -1);
  EXPECT_EQ(BattleModle::getSlotColumn(1), 6);
  EXPECT_EQ(BattleModle::getSlotColumn(3), -1);

  user->setSlotItem(0, 5);
  user->setSlotItem(2, 8);
  // The user has items in slots 0 and 2, so item 8 moves up to battle slot 1. It is therefore
  // found under column 6, and column 3 reads as 0, meaning no item.
  battle->syncUserItemSlot();  // the empty slot is squeezed out
  EXPECT_EQ(battle->getItemId(0, 0), 5);
  EXPECT_EQ(battle->getItemId(6, 0), 8);
  EXPECT_EQ(battle->getItemId(3, 0), 0);
  battle->decreaseItemUseCount(0);
  EXPECT_EQ(battle->getItemSlotData(0), (ItemSlotData{5, 1, false}));
  {
    // The braces end the guard right after the one call that is meant to be refused.
    engine::test::ExpectLogged refused("setItemId slot not in range");
    battle->setItemId(9, 2);
  }
  EXPECT_EQ(battle->battleItemSlots.size(), 2u);

  battle->updateUserItemSlot();  // every filled slot loses one use, used or not
  EXPECT_TRUE(battle->battleItemSlots.empty());
  // Item 5 goes from 2 uses to 1, not to 0: the use taken in the battle's own copy above is not
  // charged a second time. Item 8 sits in user slot 2, not in its squeezed battle position, and
  // stays there with 0 uses.
  EXPECT_EQ(user->getUserItemSlotData(0), (ItemSlotData{5, 1, false}));
  EXPECT_EQ(user->getUserItemSlotData(2), (ItemSlotData{8, 0, false}));
  EXPECT_EQ(user->getUserItemSlotData(1), ItemSlotData{});
}

TEST_F(Battle, SkillSlots) {
  EXPECT_EQ(battle->getEmptySkillSlot(), 0);
  battle->SetSkillSlot(0, 11);
  battle->SetSkillSlot(1, 12);
  EXPECT_TRUE(battle->isHaveSkill(1));
  EXPECT_EQ(battle->getEmptySkillSlot(), 2);
  battle->removeskill(0);
  EXPECT_FALSE(battle->isHaveSkill(0));
  // The lowest free slot is given, so the slot just cleared comes before slots 2 and 3, which were
  // never filled.
  EXPECT_EQ(battle->getEmptySkillSlot(), 0);
  for (int slot : {0, 2, 3}) battle->SetSkillSlot(slot, 1);
  EXPECT_EQ(battle->getEmptySkillSlot(), -1);

  engine::test::ExpectLogged refused("skill slot not in range");
  battle->SetSkillSlot(4, 9);
  battle->removeskill(-1);
  // Asking about a slot out of range just gives false, and the two refused calls leave the four
  // slots as they were.
  EXPECT_FALSE(battle->isHaveSkill(4));
  EXPECT_EQ(battle->skillSlots, (std::array<int, 4>{1, 12, 1, 1}));
}

TEST_F(Battle, BarriersAbsorbAndExplode) {
  auto bus =
      test::BusRecorder::listen({kMsgBarrierExplode, kMsgRivalBarrierExplode, kMsgBarrierRivalAcceptAttack});
  // A strength of 2 takes two hits. The first passes without a message, and the second brings the
  // explosion and switches the barrier off.
  battle->StartBarriers(2);
  battle->DecBarrier();
  EXPECT_TRUE(bus->messages.empty());
  battle->DecBarrier();
  EXPECT_EQ(bus->count(kMsgBarrierExplode), 1);
  EXPECT_FALSE(battle->ownBarrierOn);

  battle->sendAttackMessage(0, 0, 0);  // no rival barrier: nothing
  // Despite its name, this call sets up the rival's barrier: it is the rival fields that change.
  battle->setMyBarriers(1);
  battle->sendAttackMessage(0, 0, 0);
  // One message is left from the own barrier above, and the attack adds two, first the hit and
  // then the explosion. The total of three also proves that the attack without a rival barrier
  // sent nothing.
  ASSERT_EQ(bus->messages.size(), 3u);
  EXPECT_EQ(bus->messages[1]->getType(), static_cast<unsigned>(kMsgBarrierRivalAcceptAttack));
  EXPECT_EQ(bus->messages[2]->getType(), static_cast<unsigned>(kMsgRivalBarrierExplode));
  EXPECT_EQ(bus->messages[2]->getSender(), battle);
  EXPECT_FALSE(battle->rivalBarrierOn);

  battle->StartBarriers(3);
  // The question itself changes the state: it answers true once and clears the barrier whatever
  // its strength, here 3. Asking twice in one decision would lose the answer.
  EXPECT_TRUE(battle->BarriersExist());  // and used up
  EXPECT_FALSE(battle->BarriersExist());
  // A rival barrier of strength 0 counts as none, and its flag is off afterwards.
  battle->setMyBarriers(0);
  EXPECT_FALSE(battle->RivalBarriersExit());
  EXPECT_FALSE(battle->rivalBarrierOn);
  bus->stop();
}

TEST_F(Battle, IgnitionEndsAtItsLimit) {
  battle->ignitionOn = true;
  battle->ignitionLimit = 3;
  battle->addLgntionNum();
  battle->addLgntionNum();
  EXPECT_TRUE(battle->ignitionOn);
  // The third call reaches the limit of 3. It ends the ignition and also sets the count back to 0,
  // so the next one starts from the beginning.
  battle->addLgntionNum();
  EXPECT_FALSE(battle->ignitionOn);
  EXPECT_EQ(battle->ignitionCount, 0);
}

TEST_F(Battle, ComputerSkillsCoolDownByWholeSeconds) {
  // The stepped clock counts in microseconds and starts at 1000 seconds. The int64_t factor makes
  // the product 64 bits wide.
  engine::Clock::useSteppedClock(1000 * int64_t{1'000'000});
  EXPECT_TRUE(battle->canUseAISkill(31));
  battle->updateAISkillCD(31);
  engine::Clock::advance(5'000'000);
  // Skill 31 has a cooldown of 5 seconds, and exactly 5 are not enough: the time passed has to be
  // greater, so it is free again at 6.
  EXPECT_FALSE(battle->canUseAISkill(31));
  engine::Clock::advance(1'000'000);
  EXPECT_TRUE(battle->canUseAISkill(31));
  // The clock is shared by the whole program, so the real one must be back before another test
  // runs.
  engine::Clock::useRealClock();

  for (int i = 0; i < 3; ++i) battle->increaseAISkillCount();
  // After three skills another may still be created; the fourth uses up the allowance.
  EXPECT_TRUE(battle->isAISkillCreateable());
  battle->increaseAISkillCount();
  EXPECT_FALSE(battle->isAISkillCreateable());
}

TEST_F(Battle, ResetBeforeABattleKeepsDecreaseAndRivalStrength) {
  SkillModle& skills = *ModleFactory::shardModleFactory()->modle<SkillModle>();
  // These two lines leave skill 31 with a running cooldown, so that the reset has something to
  // clear.
  ASSERT_TRUE(skills.isSkillInICD(31));
  ASSERT_GT(skills.getCDTime(31), 0);
  KZConfig::gameConfig.GameWorldProgressTimer = 0.5f;
  battle->StartBarriers(4);
  battle->setMyBarriers(2);
  battle->attackDecreaseOn = true;
  battle->attackDecrease = 3;
  battle->ignitionOn = true;
  battle->ignitionCount = 2;
  battle->fallSlowDown = 3;
  battle->columnShift = 1;
  battle->SetSkillSlot(2, 40);
  battle->aiSkillCount = 2;
  battle->ladderTrees = engine::Array::create();

  battle->ResetSome();
  EXPECT_FALSE(battle->ownBarrierOn);
  EXPECT_EQ(battle->ownBarrierStrength, 0);
  EXPECT_FALSE(battle->rivalBarrierOn);
  // The strength survives while the flag goes off, so it is rivalBarrierOn that tells whether a
  // barrier stands, not the number.
  EXPECT_EQ(battle->rivalBarrierStrength, 2);
  EXPECT_TRUE(battle->attackDecreaseOn);
  EXPECT_EQ(battle->attackDecrease, 3);
  EXPECT_FALSE(battle->ignitionOn);
  EXPECT_EQ(battle->ignitionCount, 0);
  // The resting value is 1, not 0, unlike that of the counters around it.
  EXPECT_EQ(battle->fallSlowDown, 1);
  EXPECT_EQ(battle->columnShift, 0);
  EXPECT_EQ(battle->skillSlots, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(battle->aiSkillCount, 0);
  EXPECT_EQ(battle->ladderTrees, nullptr);
  // The timer is taken from the configuration as it stands at the reset, so the 0.5 set above
  // shows up here.
  EXPECT_EQ(battle->soilTimer, 0.5f);
  EXPECT_EQ(battle->soilStep, kBuiltInGameConfig.GameWorldProgressDecrease);
  EXPECT_EQ(skills.getCDTime(31), 0);  // the player's cooldowns start afresh
  // The answer is true although the remaining time is 0, so true must not be read as "still
  // cooling down".
  EXPECT_TRUE(skills.isSkillInICD(31));
}

TEST_F(Battle, FruitKindsFromBothLevelsOrThePlayersAlone) {
  user->level = 5;
  battle->opponent = UserProperty::create();
  battle->opponent->level = 3;
  // With false the lower of the two levels' limits applies: level 5 allows five kinds and level 3
  // three, so the battle gets three. The starting count of 4 comes from its own table and is not
  // cut to match.
  battle->setFruitgrounp(false);
  EXPECT_EQ(battle->initFruitCount, 4);
  EXPECT_EQ(battle->battleFruitCount, 3);
  EXPECT_EQ(user->gameFruitIds, (std::vector<int>{1, 2, 3}));

  oneOffStream().initSeed(3);
  battle->setFruitgrounp(true);
  EXPECT_EQ(battle->battleFruitCount, 5);
  std::vector<int> kinds = user->gameFruitIds;
  // The order depends on the shuffle, so the ids are sorted before they are compared. Which ids
  // are taken does not change: the first five of the six.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_NE(oneOffStream().generateUInt(), RandomMT().generateUInt());  // the shuffle drew
}

TEST_F(Battle, MatchRequestsFollowTheMode) {
  test::RecordingClient client;
  BattleRequest::getInstance()->setClient(&client);
  battle->gameMode = kGameModePvp;
  battle->sendMatch();  // not logged in
  // Unlike the request for a match, the cancel goes out even before the login, so it is the first
  // entry in the expected list.
  battle->sendMatchCancle();
  battle->loggedIn = true;
  for (int mode :
       {kGameModePvpBattle, kGameModeLadder, kGameModeLadderNext, kGameModePve, kGameModeLadderBattle}) {
    battle->gameMode = mode;
    battle->sendMatch();
  }
  // The loop has left the mode at kGameModeLadderBattle, the last in its list.
  battle->sendMatchCancle();  // in a ladder battle: nothing
  namespace proto = Oro::DiraduvER::Protocol;
  const std::map<int, std::string> names = {{proto::CSMsgWaitMatchReqEx::kId, "pvp"},
                                            {proto::CSMsgWaitRaceMatchReqEx::kId, "ladder"},
                                            {proto::CSMsgCancelMatchReqEx::kId, "pvp cancel"},
                                            {proto::CSMsgCancelRaceMatchReqEx::kId, "ladder cancel"}};
  std::vector<std::string> sent;
  for (const auto& message : client.sent) {
    // An id that is not in the map is listed as its number, so an unexpected message shows up in
    // the failure text.
    const auto name = names.find(message->getId());
    sent.push_back(name == names.end() ? std::to_string(message->getId()) : name->second);
  }
  // The five modes bring only three requests, one of the PvP kind and then two of the ladder kind.
  EXPECT_EQ(sent, (std::vector<std::string>{"pvp cancel", "pvp", "ladder", "ladder"}));
  // The recording client lives on this test's stack, so the shared request object has to let go of
  // it before the test returns.
  BattleRequest::getInstance()->setClient(nullptr);
  EXPECT_FALSE(battle->isInPvpMode());
  battle->gameMode = kGameModePvp;
  EXPECT_TRUE(battle->isInPvpMode());
}

TEST_F(Battle, LostConnectionForgetsOpponentsButNotTheAccount) {
  battle->gameMode = kGameModePvpBattle;
  battle->opponent = UserProperty::create();
  battle->robot = UserProperty::create();
  battle->robotBattle = true;
  battle->opponentMatched = true;
  user->gold = 10;
  user->crystal = 20;
  user->level = 30;
  user->setSlotItem(0, 5);
  // The second pass cleans up data that is already clean: null opponents must do no harm, and the
  // account values must survive again.
  for (int time = 0; time < 2; ++time) {
    ModleFactory::shardModleFactory()->cleanupModlesData();
    EXPECT_EQ(battle->gameMode, kGameModeNone);
    EXPECT_EQ(battle->opponent, nullptr);
    EXPECT_EQ(battle->robot, nullptr);
    EXPECT_FALSE(battle->robotBattle);
    EXPECT_FALSE(battle->opponentMatched);
    EXPECT_EQ(user->gold, 10);
    EXPECT_EQ(user->crystal, 20);
    EXPECT_EQ(user->level, 30);
    EXPECT_EQ(user->getUserItemSlotData(0).itemId, 5);
  }
}

}  // namespace
}  // namespace kz
