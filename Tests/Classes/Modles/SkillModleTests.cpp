// Skills: the trigger map, the creation rolls and their running sums, cooldowns and the public-cooldown lock,
// the pet talent on either side, functionals, the level chain, the visible skills and the texts.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/RandomMT.h"
#include "Engine/Files/UserDefault.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;

// The index of the shared random stream that both the creation chance and the choice of skill draw
// from. The tests seed this one, so it must stay the index the skill model uses.
constexpr int kCreationStream = 3;

// Builds one skill row with its numbers as text. Unless told otherwise a skill cools down for 10
// and has a public cooldown of 0, which locks nothing.
std::string skill(const std::string& id, const std::string& trigger, const std::string& probability,
                  const std::string& group, const std::string& level, const std::string& sequence,
                  const std::string& icd = "10", const std::string& pcd = "0") {
  return row({{"Id", id},
              {"Trigger", trigger},
              {"Probability", probability},
              {"GroupId", group},
              {"Level", level},
              {"Sequence", sequence},
              {"ICD", icd},
              {"PCD", pcd}});
}

// A seed whose first roll of 0 to 99 is the one wanted.
uint32_t seedForRoll(int wanted) {
  // Tries seeds one after the other, each on a fresh stream. The wanted roll must lie in 0 to 99,
  // or the loop never ends.
  for (uint32_t seed = 1;; ++seed) {
    RandomMT stream;
    stream.initSeed(seed);
    if (stream.generateIndex(100) == wanted) return seed;
  }
}

// Fixes one roll only: the next draw uses it up, so call this right before each call whose roll
// matters.
void nextRollIs(int roll) {
  RandomSystem::sharedRandomSystem()->randoms[kCreationStream]->initSeed(seedForRoll(roll));
}

// The rows form six families by group, with the levels in order. Triggers 2, 5, 6 and 7 cover an
// even split, a total over 100, thirds and a total of zero; group 3 has trigger 0 and belongs to
// no fruit. SetUp leaves the models unmade so that a test can still replace a table before calling
// makeModles.
class Skills : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    files.writeTable(DataTable::kSkill, test::dict({
                                            {"11", skill("11", "2", "30", "1", "1", "3", "10", "2")},
                                            {"12", skill("12", "2", "30", "1", "2", "3", "5")},
                                            {"21", skill("21", "3", "20", "2", "1", "1", "4")},
                                            {"31", skill("31", "0", "50", "3", "1", "2")},
                                            {"32", skill("32", "0", "50", "3", "2", "2")},
                                            {"41", skill("41", "5", "60", "4", "1", "9")},
                                            {"42", skill("42", "5", "60", "4", "2", "9")},
                                            {"43", skill("43", "5", "60", "4", "3", "9")},
                                            {"51", skill("51", "6", "1", "5", "1", "9")},
                                            {"52", skill("52", "6", "1", "5", "2", "9")},
                                            {"53", skill("53", "6", "1", "5", "3", "9")},
                                            {"61", skill("61", "7", "0", "6", "1", "9")},
                                            {"62", skill("62", "7", "0", "6", "2", "9")},
                                        }));
  }
  SkillModle& player() { return modle<SkillModle>(); }
  // The same class sits in two places of the registry, and each instance keeps its own trigger map
  // and cooldowns.
  SkillModle& computer() { return modle<SkillModle>(ModleSlot::kAISkill); }
};

TEST_F(Skills, EveryTriggerableSkillStartsInItsFruitsList) {
  makeModles();
  const auto& triggers = player().getSkillTriggerMap();
  EXPECT_EQ(triggers.at(2), (std::vector<int>{11, 12}));
  EXPECT_EQ(triggers.count(0), 0u);
  EXPECT_EQ(computer().getSkillTriggerMap(), triggers);

  // The map can be rebuilt by hand, and a repeated id is kept: skill 21 with chance 20 entered
  // twice gives fruit 3 a chance of 40. The computer's map must not change with it.
  player().clearSkillTriggerMap();
  player().setSkillTriggerMap(21);
  player().setSkillTriggerMap(21);  // twice: twice the share of the fruit's rolls
  player().setSkillTriggerMap(31);  // no trigger fruit
  EXPECT_EQ(player().getSkillTriggerMap(), (std::map<int, std::vector<int>>{{3, {21, 21}}}));
  EXPECT_EQ(player().getAllSkillProbability(3, true), 40);
  EXPECT_EQ(computer().getSkillTriggerMap().at(2), (std::vector<int>{11, 12}));
}

// Each weight is scaled to its share of 100 and added to a running sum that loses its fraction at
// every step; the first skill whose sum is above the roll wins. For fruit 6 the sums are 33, 66
// and 99, so roll 66 already picks 53, where an untruncated 66.7 would still pick 52. Roll 99 is
// below no sum and falls to the last skill.
TEST_F(Skills, TheRollPicksBySumsTruncatedAfterEachStep) {
  makeModles();
  struct Case {
    int fruit, roll, skill;
  };
  // Weights 50/50; 60/60/60 under a total capped at 100 (the third is never reached); 33.3 three times.
  for (const Case& each :
       {Case{2, 49, 11}, Case{2, 50, 12}, Case{5, 59, 41}, Case{5, 60, 42}, Case{5, 99, 42}, Case{6, 32, 51},
        Case{6, 33, 52}, Case{6, 65, 52}, Case{6, 66, 53}, Case{6, 99, 53}}) {
    nextRollIs(each.roll);
    EXPECT_EQ(player().getCreateSkillId(each.fruit, true), each.skill) << each.fruit << " " << each.roll;
  }
  // A fruit without skills answers 0, which callers must take as no skill.
  EXPECT_EQ(player().getCreateSkillId(9, true), 0);
  nextRollIs(0);
  EXPECT_EQ(player().getCreateSkillId(7, true), 62);  // no chance at all: the last, nothing divided by 0
}

// The chance of a fruit is the sum over its skills: 30 + 30 = 60 for fruit 2, so roll 59 creates
// and 60 does not. Fruit 5 adds up to 180 but is capped at 100, so even roll 99 creates.
TEST_F(Skills, AGroupCreatesASkillWhenTheRollIsBelowTheChance) {
  makeModles();
  EXPECT_EQ(player().getAllSkillProbability(5, true), 100);
  nextRollIs(59);
  EXPECT_TRUE(player().hasSkillCreate(2, true));
  nextRollIs(60);
  EXPECT_FALSE(player().hasSkillCreate(2, true));
  nextRollIs(99);
  EXPECT_TRUE(player().hasSkillCreate(5, false));

  // The roll is drawn for a fruit that creates nothing too, so that both boards' streams stay in step.
  RandomMT& stream = *RandomSystem::sharedRandomSystem()->randoms[kCreationStream];
  stream.initSeed(7);
  EXPECT_FALSE(player().hasSkillCreate(9, true));
  // The reference starts from the same seed and skips one number. The next numbers agree only if
  // hasSkillCreate drew exactly one.
  RandomMT reference;
  reference.initSeed(7);
  reference.generateUInt();
  EXPECT_EQ(stream.generateUInt(), reference.generateUInt());
}

// isSkillInICD answers true when the skill is free to act, and that same call starts its cooldown
// and any public lock, so asking is not without effect. A call that answers false starts nothing.
TEST_F(Skills, APublicCooldownHoldsBackEverySkillOfItsSide) {
  makeModles();
  EXPECT_TRUE(player().isSkillInICD(11));  // ICD 10, PCD 2
  EXPECT_FLOAT_EQ(player().getCDTime(11), 10);
  EXPECT_TRUE(player().isPublicCDLocked());
  EXPECT_FALSE(player().isSkillInICD(11));
  EXPECT_FALSE(player().isSkillInICD(21));
  EXPECT_TRUE(computer().isSkillInICD(21));  // the other side has its own

  // At 1.9 s the lock of 2 still holds back skill 21, though that skill has no cooldown running.
  // The tolerance lets the timer lag by about a tenth of a second.
  runFor(1.9f);
  EXPECT_FALSE(player().isSkillInICD(21));
  EXPECT_NEAR(player().getCDTime(11), 8.1f, 0.11f);
  runFor(0.4f);
  EXPECT_FALSE(player().isPublicCDLocked());
  EXPECT_TRUE(player().isSkillInICD(21));  // PCD 0: no lock
  EXPECT_FALSE(player().isPublicCDLocked());
  EXPECT_FALSE(player().isSkillInICD(11));

  // The waits add up to 1.9 + 0.4 + 7.5 = 9.8 s, just short of skill 11's cooldown of 10; the next
  // half second passes it.
  runFor(7.5f);  // 9.8 s
  EXPECT_FALSE(player().isSkillInICD(11));
  runFor(0.5f);
  EXPECT_EQ(player().getCDTime(11), 0);
  EXPECT_TRUE(player().isSkillInICD(11));
}

// The reset goes through the battle model and has to reach the skill model's cooldowns. Skill 21
// would otherwise stay locked by skill 11's public cooldown of 2.
TEST_F(Skills, ClearingTheCooldownsLiftsTheLock) {
  makeModles();
  ASSERT_TRUE(player().isSkillInICD(11));
  modle<BattleModle>().ResetSome();  // the battle model's reset before a battle
  EXPECT_FALSE(player().isPublicCDLocked());
  EXPECT_TRUE(player().isSkillInICD(21));
  // The reset must not leave the countdown stopped: skill 21 starts at 4 and has to be lower after
  // a short run.
  runFor(0.2f);
  EXPECT_LT(player().getCDTime(21), 4);  // the timer runs again
}

// Skill 11 cools down for 1 but locks for 5. At 1.2 s its own cooldown is over and the lock has
// gone with it, well before the 5 are up.
TEST_F(Skills, ALockLongerThanTheOwnCooldownEndsWithIt) {
  files.writeTable(DataTable::kSkill, test::dict({{"11", skill("11", "2", "30", "1", "1", "1", "1", "5")},
                                                  {"21", skill("21", "3", "30", "2", "1", "1", "1", "0")}}));
  makeModles();
  ASSERT_TRUE(player().isSkillInICD(11));
  runFor(1.2f);
  EXPECT_FALSE(player().isPublicCDLocked());
  EXPECT_TRUE(player().isSkillInICD(21));
}

// Value type 1 adds a percentage of the chance, 20 + 50% = 30, and type 2 adds points, 20 + 5 =
// 25. The flag picks the side: true reads the player's talent from the user model, false the
// talent of the pet on the current floor.
TEST_F(Skills, TheCreationTalentChangesTheChanceOnItsSide) {
  files.writeTable(DataTable::kTower, test::array({row({{"Floor", "1"}})}));
  files.writeTable(DataTable::kTowerMonster, test::array({row({{"PetId", "7"}})}));
  files.writeTable(DataTable::kTalent,
                   test::dict({{"7", row({{"Func1ValueType", "1"}, {"Func1Value", "50"}})}}));
  makeModles();
  UserModle& user = modle<UserModle>();
  // The talent row alone changes nothing for the player; it counts once the user model carries the
  // talent.
  EXPECT_EQ(player().getSkillProbability(21, true), 20);
  user.talentId = 7;
  user.talentList = {7, 1, 50, 0, 0, 0};
  EXPECT_EQ(player().getSkillProbability(21, true), 30);
  user.talentList = {7, 2, 5, 0, 0, 0};
  EXPECT_EQ(player().getSkillProbability(21, true), 25);
  EXPECT_EQ(computer().getSkillProbability(21, false), 30);  // the floor's monster has pet 7
  user.currentFloor = 2;                                     // no such floor: no pet
  EXPECT_EQ(computer().getSkillProbability(21, false), 20);
}

// Each functional column owns three parameters: 1 to 3, 4 to 6 and 7 to 9. Columns naming the same
// functional are joined in column order, so 101 gets 1, 2, 3 and then 7, 0, 9. Param4 is left out
// because its column holds 0, a missing parameter reads as 0, and 9.5 is cut to 9 in the list.
TEST_F(Skills, FunctionalsCollectTheirColumnsParameters) {
  files.writeTable(DataTable::kSkill, test::dict({{"11", row({{"Functional1", "101"},
                                                              {"Functional3", "101"},
                                                              {"Functional2", "0"},
                                                              {"Param1", "1"},
                                                              {"Param2", "2"},
                                                              {"Param3", "3"},
                                                              {"Param4", "4"},
                                                              {"Param7", "7"},
                                                              {"Param9", "9.5"}})},
                                                  {"12", row({{"Functional2", "104"}, {"Param5", "5"}})}}));
  makeModles();
  EXPECT_EQ(player().getSkillFunctinals(11), (SkillModle::Functionals{{101, {1, 2, 3, 7, 0, 9}}}));
  // The sequence form does not join them: both columns with 101 stay as entries of their own.
  EXPECT_EQ(player().getSequenceSkillFunctinals(11).size(), 2u);
  EXPECT_EQ(player().getSkillFunctinals(12), (SkillModle::Functionals{{104, {0, 5, 0}}}));
  EXPECT_TRUE(player().getSkillFunctinals(99).empty());
  EXPECT_FLOAT_EQ(player().getSkillParam9(11), 9.5f);
}

// The next and previous level are looked up within the family, and 0 marks either end of the
// chain.
TEST_F(Skills, TheLevelChainOfAFamily) {
  makeModles();
  EXPECT_EQ(player().getNewSkillID(11), 12);
  EXPECT_EQ(player().getOldSkillID(12), 11);
  EXPECT_EQ(player().getOldSkillID(11), 0);
  EXPECT_EQ(player().getNewSkillID(43), 0);
  EXPECT_EQ(player().getNewSkillID(99), 0);  // no row: no next level (not the first row without a family)
  EXPECT_EQ(player().getOldSkillID(99), 0);
}

// Learned skills keep the order they were given in and hide the rest of their family. The others
// follow by sequence: 21 has 1, 31 has 2, 11 has 3, and those with 9 come last.
TEST_F(Skills, VisibleSkillsAreTheLearnedOnesThenEveryOtherFamilysFirstLevel) {
  makeModles();
  EXPECT_EQ(player().getCanseeSkill({32, 12}), (std::vector<int>{32, 12, 21, 41, 51, 61}));
  EXPECT_EQ(player().getCanseeSkill({}), (std::vector<int>{21, 31, 11, 41, 51, 61}));
}

TEST_F(Skills, SortingBySequenceNeverSwapsEqualSequences) {
  files.writeTable(DataTable::kSkill, test::dict({{"1", row({{"Sequence", "2"}})},
                                                  {"2", row({{"Sequence", "2"}})},
                                                  {"3", row({{"Sequence", "1"}})}}));
  makeModles();
  std::vector<int> skills = {1, 2, 3};
  // Skill 1 changes places with 3, the first with a lower sequence, and lands behind 2. A stable
  // sort would have given 3, 1, 2.
  player().sortBySequence(skills);
  EXPECT_EQ(skills, (std::vector<int>{3, 2, 1}));  // an exchange sort, not a stable one
}

// A text key missing from the string table is shown as it stands, while a missing row gives an
// empty text. The two cases look different on screen.
TEST_F(Skills, TextsAreLocalisedAndBooksWithoutARowCostNothing) {
  files.writePackaged("Document/Xml/stringtable.xml",
                      "<localization><text key=\"SkillName11\" jp=\"いちご爆弾\"/>"
                      "<text key=\"BookName4\" jp=\"火の書\"/></localization>");
  files.writeTable(DataTable::kSkill, test::dict({{"11", row({{"Name", "SkillName11"},
                                                              {"Desc", "NoSuchKey"},
                                                              {"Res", "skill_11.png"},
                                                              {"Frame", "skill_11.png"}})}}));
  files.writeTable(DataTable::kSkillBook, test::dict({{"4", row({{"Res", "BookName4"}, {"Money", "30"}})}}));
  LocalizeSystem::sharedLocalizeSystem()->setup("jp");
  makeModles();
  EXPECT_EQ(player().getSkillName(11), "いちご爆弾");
  EXPECT_EQ(player().getSkillDesc(11), "NoSuchKey");
  EXPECT_EQ(player().getFrame(11), "skill_11.png");
  EXPECT_EQ(player().getPictureId(11), "skill_11.png");
  EXPECT_EQ(player().getSkillName(99), "");
  EXPECT_EQ(player().getSkillBookIdMessage(4), "火の書");
  EXPECT_EQ(player().getSkillBookIdMessage(5), "");
  EXPECT_EQ(player().getSkillBookNeedMoney(4), 30);
  EXPECT_EQ(player().getSkillBookNeedMoney(5), 0);
}

TEST_F(Skills, FirstLoadFlagsAreStoredOnceForEveryTriggerableSkill) {
  makeModles();
  engine::UserDefault& settings = engine::UserDefault::shared();
  // A flag left over from earlier must be overwritten by the first load. The settings key is the
  // bare skill id.
  settings.setBoolForKey("11", true);
  player().getFirstSkillLoad();
  EXPECT_TRUE(settings.getBoolForKey("SkillFirstLoad"));
  EXPECT_FALSE(settings.getBoolForKey("11"));
  settings.setBoolForKey("21", true);
  // The marker SkillFirstLoad is set by now, so this call must leave the flag of 21 alone.
  // getSkillUsed then reads the stored flags into the model; skill 31 has no trigger fruit and
  // gets none.
  player().getFirstSkillLoad();  // once only
  player().getSkillUsed();
  EXPECT_TRUE(player().getFirstLoadFlags().at(21));
  EXPECT_FALSE(player().getFirstLoadFlags().at(11));
  EXPECT_EQ(player().getFirstLoadFlags().count(31), 0u);
}

}  // namespace
}  // namespace kz
