// The player record: fruit kinds, money and rewards, item slots, skill books and skill prices, the pet's
// talent, game-mode unlocks and the free tower games.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/DayLoginScene.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Classes/Systems/RandomSystem.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Network/RecordingClient.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using test::row;

// Builds one reward record. What value and number mean depends on the type: for kRewardMoney value
// is the kind of money and number the amount, for gold, crystal and experience the two are
// multiplied, and for a skill book value is the book's id.
engine::Dictionary* reward(int type, int value, int number) {
  engine::Dictionary* record = engine::Dictionary::create();
  record->setObject(engine::Integer::create(type), "Type");
  record->setObject(engine::Integer::create(value), "Value");
  record->setObject(engine::Integer::create(number), "Number");
  return record;
}

// Holds one user record with small tables. A test calls record() to build it and may write other
// tables before that; once the record exists, a new table no longer reaches it.
class UserRecord : public ::testing::Test {
 protected:
  // The tables below, which a test may replace before it first asks for the record (they load once).
  UserRecord() {
    // The rows are out of order on purpose. Kinds 2 and 3 unlock at level 1 and kind 1 at level 2,
    // so the sorted order 2, 3, 1 matches neither the row order nor the plain id order.
    files.writeTable(DataTable::kFruit, test::dict({{"3", row({{"Id", "3"}, {"UnlockLevel", "1"}})},
                                                    {"1", row({{"Id", "1"}, {"UnlockLevel", "2"}})},
                                                    {"2", row({{"Id", "2"}, {"UnlockLevel", "1"}})}}));
    // BuyCount is the number of uses a slot gets when the caller names none, 3 for item 5.
    files.writeTable(DataTable::kItem, test::dict({{"5", row({{"Id", "5"}, {"BuyCount", "3"}})}}));
    // One crystal stands for 100 gold in the skill prices. The two pairs below it are the
    // conditions for PvP and for the ladder, where either the floor or the level is enough.
    files.writeTable(DataTable::kGlobal, row({{"OneJewelToGold", "100"},
                                              {"UnlockPvpReqFloor", "3"},
                                              {"UnlockPvpReqLevel", "5"},
                                              {"UnlockRaceReqFloor", "6"},
                                              {"UnlockRaceReqLevel", "8"}}));
    // Skill 10 (level 1) leads to 11; 11 costs 500 gold and two books of kind 7, each worth 20 crystal. Skill
    // 20 leads to 21, priced in crystal.
    files.writeTable(
        DataTable::kSkill,
        test::dict({{"10", row({{"Id", "10"}, {"GroupId", "1"}, {"Level", "1"}, {"NeedMoney", "40"}})},
                    {"11", row({{"Id", "11"},
                                {"GroupId", "1"},
                                {"Level", "2"},
                                {"NeedMoney", "500"},
                                {"NeedMoneyType", "0"},
                                {"NeedSkillBookId", "7"},
                                {"NeedSkillBookCount", "2"}})},
                    {"20", row({{"Id", "20"}, {"GroupId", "2"}, {"Level", "1"}})},
                    {"21", row({{"Id", "21"},
                                {"GroupId", "2"},
                                {"Level", "2"},
                                {"NeedMoney", "30"},
                                {"NeedMoneyType", "1"}})}}));
    files.writeTable(DataTable::kSkillBook, test::dict({{"7", row({{"Money", "20"}})}}));
    // Pet 2 points at talent 9, which the talent table leaves out, to cover a reference that leads
    // nowhere.
    files.writeTable(DataTable::kPet,
                     test::dict({{"1", row({{"Talent", "6"}})}, {"2", row({{"Talent", "9"}})}}));
    files.writeTable(DataTable::kTalent, test::dict({{"6", row({{"Func1Type", "1"},
                                                                {"Func1ValueType", "2"},
                                                                {"Func1Value", "3"},
                                                                {"Func2Type", "4"},
                                                                {"Func2ValueType", "1"},
                                                                {"Func2Value", "50"}})}}));
  }
  // The recorder listens from the construction of the fixture, so it is stopped once per test here
  // and not in the tests themselves.
  void TearDown() override { changes->stop(); }

  // Builds the record at the first call and returns the same one afterwards. The fixture keeps
  // ownership through made_, so a test must not delete the pointer or hold it past its own end.
  UserModle* record() {
    if (!made_) {
      // The skill model, which knows each skill's next level, in its place in the registry.
      ModleFactory::Makers makers{};
      makers[static_cast<size_t>(ModleSlot::kSkill)] = &ModleFactory::makeModle<SkillModle>;
      ModleFactory::shardModleFactory()->registerModle(makers);
      // adopt takes over the reference that new created. The tables are read in init, so it has to
      // run before a test looks at the record.
      made_ = engine::Ref<UserModle>::adopt(new UserModle());
      made_->init();
    }
    return made_.get();
  }

  test::GameFiles files;
  engine::Ref<test::BusRecorder> changes = test::BusRecorder::listen({kMsgUserInfoChanged});

 private:
  engine::Ref<UserModle> made_;
};

TEST_F(UserRecord, FruitKindsByUnlockLevelThenId) {
  UserModle* user = record();
  // Sorted by unlock level first: 2 and 3 share level 1 and are ordered by id, and 1 follows with
  // level 2. setgameFruitIds(n) then takes the first n of this list.
  EXPECT_EQ(user->allFruitIds, (std::vector<int>{2, 3, 1}));
  user->setgameFruitIds(2);
  EXPECT_EQ(user->gameFruitIds, (std::vector<int>{2, 3}));
  user->setgameFruitIds(10);  // no more than there are
  EXPECT_EQ(user->gameFruitIds, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(user->getUseableFruitIds(), (std::vector<int>{2, 3, 1}));
  user->setgameFruitIds(1);
  // One kind is in the game and three are asked for, so the answer is shorter than the request and
  // is not filled up from allFruitIds.
  EXPECT_EQ(user->getUseableFruitIds(3), (std::vector<int>{2}));  // a battle start with fewer kinds
  {
    // A count of 0 is refused with a log line and an empty list. The braces limit the guard to
    // this one call.
    engine::test::ExpectLogged refused("count must >0");
    EXPECT_TRUE(user->getUseableFruitIds(0).empty());
  }
}

TEST_F(UserRecord, ServerFruitListIsACountThenIds) {
  UserModle* user = record();
  const struct {
    std::vector<int> list;
    std::vector<int> expected;
  } cases[] = {
      {{3, 5, 6, 7, 0, 0}, {5, 6, 7}},  // padding after the count is no fruit
      {{9, 4, 2}, {4, 2}},              // a count past the end reads what is there
      {{0, 8}, {4, 2}},                 // nothing given: the kinds stay
      {{}, {4, 2}},
      {{-1, 8}, {4, 2}},
  };
  // The cases run in order on the same record. The last three expect {4, 2} because the second
  // case left it there, so reordering or inserting a case changes what they should expect.
  for (const auto& each : cases) {
    user->changeGameFruitByServer(each.list);
    EXPECT_EQ(user->gameFruitIds, each.expected);
  }
}

TEST_F(UserRecord, ShuffleByTheOneOffStreamKeepsTheKinds) {
  UserModle* user = record();
  user->gameFruitIds = {1, 2, 3, 4, 5, 6};
  // Seeded after record() and right before the shuffle, so that nothing else can draw from the
  // stream in between.
  RandomSystem::sharedRandomSystem()->randoms[9]->initSeed(77);
  user->setGameFruitIdsByAI();
  // The order after the shuffle is not checked, only that no kind is lost or doubled; hence the
  // sorted copy.
  std::vector<int> sorted = user->gameFruitIds;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // A reference generator is moved five steps for six kinds. Equal next values show that the
  // shuffle took exactly five draws; one more or one fewer would shift whatever reads the stream
  // later.
  RandomMT reference;
  reference.initSeed(77);
  for (int draw = 0; draw < 5; ++draw) reference.generateUInt();  // one draw per swap but the last
  EXPECT_EQ(RandomSystem::sharedRandomSystem()->randoms[9]->generateUInt(), reference.generateUInt());
}

TEST_F(UserRecord, RewardsApplyByTypeAndAlwaysAnnounce) {
  UserModle* user = record();
  engine::Array* rewards = engine::Array::create();
  rewards->addObject(reward(kRewardMoney, kMoneyTypeCrystal, 30));
  rewards->addObject(reward(kRewardGold, 10, 3));
  rewards->addObject(reward(kRewardCrystal, 2, 4));
  rewards->addObject(reward(kRewardExp, 5, 2));
  rewards->addObject(reward(kRewardSkillBook, 7, 2));
  rewards->addObject(reward(kRewardSkill, 31, 1));
  rewards->addObject(reward(kRewardSkill, 31, 1));
  rewards->addObject(reward(5, 1, 1000));  // no such kind
  user->parseRewards(rewards);
  // Crystal is 30 from the money record plus 2 * 4, together 38. Gold is 10 * 3 and experience 5 *
  // 2. The record of type 5 changes none of these totals.
  EXPECT_EQ(user->crystal, 38);
  EXPECT_EQ(user->gold, 30);
  EXPECT_EQ(user->exp, 10);
  EXPECT_EQ(user->getSkillBookNum(7), 2);
  EXPECT_EQ(user->getuesdSkillID(), (std::vector<int>{31}));  // learned once
  // A batch of eight records announces once, not once per record. A null and an empty array also
  // announce once each, which brings the count to 3 below.
  EXPECT_EQ(changes->count(kMsgUserInfoChanged), 1);

  user->parseRewards(nullptr);
  user->parseRewards(engine::Array::create());
  EXPECT_EQ(changes->count(kMsgUserInfoChanged), 3);
}

TEST_F(UserRecord, RewardsAndAmountsOfAnySizeKeepTheTotalsAtTheEndsOfTheRange) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  constexpr int kSmallest = std::numeric_limits<int>::min();
  UserModle* user = record();
  user->gold = kLargest - 1;
  user->crystal = 5;
  user->exp = -10;
  user->energy = 1;
  engine::Array* rewards = engine::Array::create();
  // The product of value and number has to be formed wider than an int: the largest int times 255
  // does not fit, and the experience product is near -2 to the power of 62, which still fits in 64
  // bits.
  rewards->addObject(reward(kRewardGold, kLargest, 255));
  rewards->addObject(reward(kRewardCrystal, kSmallest, 2));
  rewards->addObject(reward(kRewardExp, kLargest, kSmallest));
  // One energy plus the largest int is over the range by exactly one, the smallest overflow there
  // can be, and must stop at the top instead of turning negative.
  rewards->addObject(reward(kRewardEnergy, 1, kLargest));
  rewards->addObject(reward(kRewardMoney, kMoneyTypeGold, kLargest));
  user->parseRewards(rewards);
  EXPECT_EQ(user->gold, kLargest);
  EXPECT_EQ(user->crystal, kSmallest);
  EXPECT_EQ(user->exp, kSmallest);
  EXPECT_EQ(user->energy, kLargest);
  // The direct changes keep the same ends: adding at the top or taking away at the bottom leaves
  // the total where it is. Skill books follow the same rule when the largest count is added twice.
  user->addGold(9);
  user->addCrystal(-9);
  user->addEnergy(kLargest);
  user->increaseSkillbook(7, kLargest);
  user->increaseSkillbook(7, kLargest);
  EXPECT_EQ(user->getSkillBookNum(7), kLargest);
  EXPECT_EQ(user->gold, kLargest);
  EXPECT_EQ(user->crystal, kSmallest);
  EXPECT_EQ(user->energy, kLargest);
}

TEST_F(UserRecord, MoneyChangesAnnounceButSetDoesNot) {
  UserModle* user = record();
  // Setting money sends no message, so a caller that wants listeners to know must announce it
  // another way. Kind 9 is ignored on writing and reads as 0.
  user->setMoney(kMoneyTypeGold, 7);
  user->setMoney(9, 100);  // no such kind
  EXPECT_EQ(user->getMoney(kMoneyTypeGold), 7);
  EXPECT_EQ(user->getMoney(9), 0);
  EXPECT_EQ(changes->count(kMsgUserInfoChanged), 0);
  // 7 - 10 leaves -3: gold may go below zero. This call and the two after it send one message
  // each, with the record itself as the sender.
  user->addGold(-10);  // no floor at 0
  user->addCrystal(3);
  user->updateEnergy(2);
  EXPECT_EQ(user->gold, -3);
  EXPECT_EQ(user->getMoney(kMoneyTypeCrystal), 3);
  EXPECT_EQ(changes->count(kMsgUserInfoChanged), 3);
  EXPECT_EQ(changes->messages[0]->getSender(), user);
}

TEST_F(UserRecord, ItemSlots) {
  UserModle* user = record();
  user->setSlotItem(1, 5);
  // The three parts are the item id, the uses left and whether the slot is paid. The uses come
  // from the item's BuyCount.
  EXPECT_EQ(user->getUserItemSlotData(1), (ItemSlotData{5, 3, false}));
  user->paySlotItem(1);
  // 3 - 2 leaves one use and the slot stays paid. Taking 4 from that one must stop at 0, not reach
  // -3, and also clears the paid flag.
  user->decreaseSlotItem(1, 2);
  EXPECT_EQ(user->getUserItemSlotData(1), (ItemSlotData{5, 1, true}));
  user->decreaseSlotItem(1, 4);  // used up: no uses, not paid, the item stays
  EXPECT_EQ(user->getUserItemSlotData(1), (ItemSlotData{5, 0, false}));
  // Uses of the server's at the ends of an int: used up, or held there.
  user->setSlotItem(1, 5, std::numeric_limits<int>::min());
  // The smallest int minus 1 would leave the range; a count at or below zero is simply used up and
  // becomes 0.
  user->decreaseSlotItem(1, 1);
  EXPECT_EQ(user->getUserItemSlotData(1), (ItemSlotData{5, 0, false}));
  user->setSlotItem(1, 5, 2);
  // Taking away a negative amount adds uses: 2 + 2147483648 is three more than an int can hold, so
  // the count stops at the largest int.
  user->decreaseSlotItem(1, std::numeric_limits<int>::min());
  EXPECT_EQ(user->getUserItemSlotData(1), (ItemSlotData{5, std::numeric_limits<int>::max(), false}));
  // Item id 0 means an empty slot, so the 9 uses are dropped and the slot reads as a default one.
  user->setSlotItem(2, 0, 9);
  EXPECT_EQ(user->getUserItemSlotData(2), (ItemSlotData{}));
  user->setSlotItem(0, 99);  // no such row: no uses
  EXPECT_EQ(user->getUserItemSlotData(0), (ItemSlotData{99, 0, false}));
  // Slot 0 holds item 99 and slot 1 item 5, so 2 is the first empty slot. Searching for item 0
  // gives -1 although that slot is empty: an empty slot is found through getEmptySlotIndex.
  EXPECT_EQ(user->getEmptySlotIndex(), 2);
  EXPECT_EQ(user->getSlotIndexOfItem(5), 1);
  EXPECT_EQ(user->getSlotIndexOfItem(0), -1);

  user->cleanItemSlot();
  EXPECT_EQ(user->getEmptySlotIndex(), 0);
}

TEST_F(UserRecord, ItemSlotOutsideTheThreeChangesNothing) {
  UserModle* user = record();
  user->setSlotItem(0, 5);
  {
    // The two setters, the decrease and the payment are refused with the same log text, four lines
    // in total. The braces end this guard before the next one waits for a different text.
    engine::test::ExpectLogged refused("setSlotItem idx not in range");
    user->setSlotItem(3, 5);
    user->setSlotItem(-1, 5, 2);
    user->decreaseSlotItem(3, 1);
    user->paySlotItem(7);
    EXPECT_EQ(refused.count(), 4);
  }
  engine::test::ExpectLogged outOfBound("getUserItemSlotData out bound");
  // Reading outside the range gives a default slot. Slot 0 still has its item and its three uses,
  // so the refused calls wrote into none of the valid slots.
  EXPECT_EQ(user->getUserItemSlotData(3), ItemSlotData{});
  EXPECT_EQ(user->getUserItemSlotData(0), (ItemSlotData{5, 3, false}));
  EXPECT_EQ(user->getEmptySlotIndex(), 1);
}

TEST_F(UserRecord, SkillBooks) {
  UserModle* user = record();
  // Taking zero books of a kind the record has never held fails, while asking whether it has zero
  // of them succeeds. Once the kind has been added, the same decrease by 0 returns true.
  EXPECT_FALSE(user->decreaseSkillbook(7, 0));  // absent
  EXPECT_TRUE(user->hasSkillbookNum(7, 0));
  EXPECT_FALSE(user->hasSkillbookNum(7, 1));
  user->increaseSkillbook(7, 2);
  user->increaseSkillbook(7, 1);
  EXPECT_TRUE(user->decreaseSkillbook(7, 0));
  EXPECT_EQ(user->getSkillBookNum(7), 3);
  // Taking more books than there are fails and takes none, which is why the following decrease by
  // 3 still succeeds.
  EXPECT_FALSE(user->decreaseSkillbook(7, 4));
  EXPECT_TRUE(user->decreaseSkillbook(7, 3));
  EXPECT_EQ(user->getSkillBookNum(7), 0);
  EXPECT_TRUE(user->hasSkillbookNum(7, 0));
}

TEST_F(UserRecord, SkillLearningAndLevelUpPrices) {
  UserModle* user = record();
  user->crystal = 40;
  // Learning charges the skill's own NeedMoney, 40 here, in crystal. At exactly 40 the purchase
  // goes through; the second call finds 0 and must not drive the crystal to -40.
  user->learnSkill(10);  // exactly the price
  EXPECT_EQ(user->crystal, 0);
  user->learnSkill(10);  // short: the crystal stays
  EXPECT_EQ(user->crystal, 0);

  // The price of levelling up skill 10 is read from the row of the next level, skill 11: 500 gold
  // and two books. Gold and books must both suffice, and exactly enough counts.
  user->gold = 499;
  user->setSkillBook(7, 2);
  EXPECT_EQ(user->CanLevelUpOrNot(10), 0);  // gold short
  user->gold = 500;
  EXPECT_EQ(user->CanLevelUpOrNot(10), 4);
  user->setSkillBook(7, 1);
  EXPECT_EQ(user->CanLevelUpOrNot(10), 0);  // a book short
  EXPECT_EQ(user->CanLevelUpOrNot(11), 0);  // no next level
  // Skill 21 has NeedMoneyType 1, so its price of 30 is compared with the crystal, and it needs no
  // books.
  user->crystal = 29;
  EXPECT_EQ(user->CanLevelUpOrNot(20), 0);  // the next level is priced in crystal
  user->crystal = 30;
  EXPECT_EQ(user->CanLevelUpOrNot(20), 4);

  // One book short (20 crystal); gold 300 short by an exact multiple of the rate: 3 + 1 crystal.
  user->gold = 200;
  // The missing book costs 20. The missing 300 gold costs 300 / 100 + 1 = 4, since one crystal is
  // added even when the division leaves no remainder, which gives 24 in total.
  EXPECT_EQ(user->skillNeedCrystal(10), 24);
  EXPECT_EQ(user->skillNeedCrystal(11), 0);
  user->crystal = 30;
  // The level-up takes 24 of the 30 crystal. Four of them become 400 gold, and 200 + 400 - 500
  // leaves 100. The one book held is used and the other was paid for in crystal.
  EXPECT_EQ(user->changeSkillByupdate(10, 11), 24);
  EXPECT_EQ(user->crystal, 6);
  EXPECT_EQ(user->gold, 100);  // the change of the fourth crystal
  EXPECT_EQ(user->getSkillBookNum(7), 0);

  // Enough of everything: books and gold are taken, no crystal.
  user->gold = 600;
  user->setSkillBook(7, 5);
  // 600 - 500 leaves 100 gold and 5 - 2 leaves three books. The return value is the crystal
  // charged, so it is 0.
  EXPECT_EQ(user->changeSkillByupdate(10, 11), 0);
  EXPECT_EQ(user->gold, 100);
  EXPECT_EQ(user->getSkillBookNum(7), 3);

  // Crystal short of the due: it stays, whatever the server decided.
  user->gold = 0;
  // The three books left from the step above are enough, so the due is for gold alone: 500 / 100 +
  // 1 = 6 crystal against the 5 held.
  user->crystal = 5;
  EXPECT_EQ(user->changeSkillByupdate(10, 11), 0);
  EXPECT_EQ(user->crystal, 5);
}

TEST_F(UserRecord, NoGoldRateMeansNoCrystalForGold) {
  // Has to come before record(), because the tables are read when the record is made. Without the
  // rate, gold cannot be converted: a division by it would be a division by zero.
  files.writeTable(DataTable::kGlobal, row({}));  // a downloaded table without the rate
  UserModle* user = record();
  user->gold = 0;
  user->setSkillBook(7, 2);
  EXPECT_EQ(user->skillNeedCrystal(10), 0);
  user->crystal = 9;
  // No crystal is charged, but the price of 500 is still taken from the gold, which goes from 0 to
  // -500.
  EXPECT_EQ(user->changeSkillByupdate(10, 11), 0);
  EXPECT_EQ(user->gold, -500);  // what the server took; the record follows at the next reply
  EXPECT_EQ(user->crystal, 9);
}

TEST_F(UserRecord, PetTalentComesFromTheTables) {
  UserModle* user = record();
  // Pet id 0 is replaced by 1, so the record ends up with a pet that has a row.
  user->setCurrentPetId(0);
  EXPECT_EQ(user->currentPetId, 1);
  EXPECT_EQ(user->talentId, 6);
  // The list holds the type, value type and value of the first function, followed by the same
  // three of the second.
  EXPECT_EQ(user->talentList, (std::vector<int>{1, 2, 3, 4, 1, 50}));
  user->setCurrentPetId(2);  // a talent without a row reads as zeros
  EXPECT_EQ(user->talentId, 9);
  // The list keeps its length of six when the row is missing, so a reader can use the same
  // positions as before.
  EXPECT_EQ(user->talentList, (std::vector<int>(6, 0)));
  user->setCurrentPetId(42);  // and so does a pet without a row
  EXPECT_EQ(user->talentId, 0);
  EXPECT_EQ(user->getTalentValue(2), 0);
  EXPECT_EQ(user->getTalentValue(10), 0);
}

TEST_F(UserRecord, GameModesUnlockByFloorOrLevel) {
  UserModle* user = record();
  CCMessageManager* bus = CCMessageManager::defaultManager();
  // Listens for splashes sent by the bus object. They do not carry the user record as sender,
  // unlike the user-info messages.
  auto splashes = test::BusRecorder::listen({kMsgPlayUnlockGameModeSplash}, bus->getBusObject());
  // The floor must be passed: 3 keeps PvP closed and 4 opens it. The level need only be reached:
  // the ladder opens at exactly 8.
  user->unlockedFloor = 3;
  user->level = 4;
  EXPECT_FALSE(user->isPvpEnable());
  user->unlockedFloor = 4;
  EXPECT_TRUE(user->isPvpEnable());
  EXPECT_FALSE(user->isLadderEnable());
  user->level = 8;
  EXPECT_TRUE(user->isLadderEnable());

  user->unlockedFloor = 3;
  // The level passed in is compared, not the record's own, which is still 8 from above. At floor 3
  // PvP was closed until now, so the splash for PvP goes out.
  user->checkUnlockGameModeByLevel(5);  // PvP opens by level
  user->unlockedFloor = 4;
  user->checkUnlockGameModeByLevel(5);  // already open by floor: nothing
  // Level 7 is below the ladder's 8, so the ladder is still closed by level. Floor 7 is the first
  // one past the required 6, and reaching it announces the ladder.
  user->level = 7;
  user->checkUnlockGameModeByUnlockFloor(7);  // the ladder opens by floor
  user->checkUnlockGameModeByUnlockFloor(5);  // no floor of interest
  ASSERT_EQ(splashes->messages.size(), 2u);
  // The message data names the mode, 1 for PvP and 2 for the ladder. unlockTip keeps the last one
  // announced until it is set to 0, which sends no splash.
  EXPECT_EQ(dynamic_cast<engine::Integer*>(splashes->messages[0]->getData())->getValue(), 1);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(splashes->messages[1]->getData())->getValue(), 2);
  EXPECT_EQ(splashes->messages[1]->getSender(), bus->getBusObject());
  EXPECT_EQ(user->unlockTip, 2);
  user->setNeedTipUnlockModleType(0);
  EXPECT_EQ(splashes->messages.size(), 2u);
  EXPECT_EQ(user->unlockTip, 0);
  splashes->stop();
}

TEST_F(UserRecord, PvpLevelHidesTheLadderAtTheSameLevel) {
  // Replaces the fixture's table before the record reads it, so that PvP and the ladder share the
  // required level 5.
  files.writeTable(DataTable::kGlobal, row({{"UnlockPvpReqFloor", "3"},
                                            {"UnlockPvpReqLevel", "5"},
                                            {"UnlockRaceReqFloor", "6"},
                                            {"UnlockRaceReqLevel", "5"}}));
  UserModle* user = record();
  auto splashes = test::BusRecorder::listen({kMsgPlayUnlockGameModeSplash},
                                            CCMessageManager::defaultManager()->getBusObject());
  user->unlockedFloor = 4;              // PvP open by floor, the ladder not
  user->checkUnlockGameModeByLevel(5);  // the ladder opens too, unannounced
  EXPECT_TRUE(splashes->messages.empty());
  // With floor 1 both modes open at level 5, yet one splash goes out, the one for PvP. When the
  // two levels are equal, the PvP check comes first and the ladder is not announced.
  user->unlockedFloor = 1;
  user->checkUnlockGameModeByLevel(5);
  ASSERT_EQ(splashes->messages.size(), 1u);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(splashes->messages[0]->getData())->getValue(), 1);
  splashes->stop();
}

}  // namespace
}  // namespace kz

namespace kz {
namespace {

TEST(UserAndClientData, CrystalSwitchIsKeptInClientData) {
  test::GameFiles files;
  test::ClientDataRecorder client;
  // The client is set before initClientData so that the lists sent during the setup are recorded
  // as well.
  UserRequest::sharedUserRequest()->setClient(&client);
  const std::vector<std::vector<int>>& sent = client.lists;
  // The full registry is needed here: the switch is set on the user model and stored in the client
  // data model, so both must come from the same registry.
  ModleFactory::shardModleFactory()->registerModle();
  auto* clientData = ModleFactory::shardModleFactory()->modle<ClientDataModle>();
  auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  clientData->initClientData();
  user->setusecrystal(true);
  EXPECT_TRUE(user->useCrystal);
  EXPECT_EQ(clientData->getDataValue(kClientDataUseCrystal), 1);
  user->setusecrystal(true);  // unchanged: not sent again
  EXPECT_EQ(sent.size(), 2u);
}

class UserAndScenes : public engine::test::EngineTest {
 protected:
  test::GameFiles files;
};

TEST_F(UserAndScenes, DailyLoginSceneOnlyForDaysOneToSeven) {
  SceneDirector& switcher = *SceneDirector::sharedSceneDirector();
  std::vector<bool> shown;
  UserModle user;
  // Days 1 and 7 are the ends of the valid range, and 0, 8 and -1 lie outside it and lead to the
  // main scene.
  for (int day : {0, 1, 7, 8, -1}) {
    user.dayLoginIndex = day;
    // Put back to hold in every pass. Otherwise the ready state left by the previous day would let
    // the check below pass without this call having done anything.
    switcher.setState(SceneDirector::kStateHold);
    user.TodoshowDayLoginOrNot();
    BaseScene* next = switcher.getTargetScene();
    // dynamic_cast of a null pointer gives null, so this also fails when no target scene was set.
    EXPECT_TRUE(dynamic_cast<DayLoginScene*>(next) || dynamic_cast<MainScene*>(next)) << day;
    shown.push_back(dynamic_cast<DayLoginScene*>(next) != nullptr);
    EXPECT_EQ(switcher.getState(), SceneDirector::kStateReady) << day;
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false, false}));
  // The same reset for the rank layer, so that the ready state checked next comes from
  // ShowRanklayer and not from the loop.
  switcher.setState(SceneDirector::kStateHold);
  user.ShowRanklayer();
  EXPECT_EQ(switcher.getState(), SceneDirector::kStateReady);
}

}  // namespace
}  // namespace kz
