// Tower, robot, ladder, level and daily-login tables: the bounded floors and the next first-play reward, the
// robot for a score, the ladder's hours and money, the experience chain, and the account reset.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/DailyLoginModle.h"
#include "Classes/Modles/LadderJoinTimeLimitModle.h"
#include "Classes/Modles/LevelExpModle.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/PvpModle.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/RandomSystem.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;

class Tower : public test::ModleTest {
 protected:
  // Ten floors; the first-play reward skill of each floor, by floor from 1.
  void writeFloors(const std::vector<std::string>& rewards) {
    // There is one floor row per entry of rewards, so the length of the argument sets the height
    // of the tower. Floor numbers start at 1 while the index starts at 0: rewards[4] belongs to
    // floor 5, whose monster has AI 104.
    std::vector<std::string> floors, monsters;
    for (size_t i = 0; i < rewards.size(); ++i) {
      floors.push_back(row({{"Floor", std::to_string(i + 1)}, {"FirstPlayRewardSkillId", rewards[i]}}));
      monsters.push_back(row({{"AI", std::to_string(100 + i)}}));
    }
    // This extra row lets a test tell a bound taken from the floor rows from one taken from the
    // monster rows.
    monsters.push_back(row({{"AI", "999"}}));  // one more monster than floors
    files.writeTable(DataTable::kTower, test::array(floors));
    files.writeTable(DataTable::kTowerMonster, test::array(monsters));
    makeModles();
  }
  // Returns the floor number of the row found, or 0 when there is none. Floors are numbered from
  // 1, so 0 cannot be mistaken for one.
  int nextRewardFloor(int unlocked) {
    modle<UserModle>().unlockedFloor = unlocked;
    const DictionaryData* row = modle<PveModle>().getNextFloorFirstReward();
    return row ? row->getInt("Floor") : 0;
  }
};

TEST_F(Tower, FloorsAreBoundedByTheTowerRows) {
  writeFloors({"0", "0", "0", "0", "21", "0", "0", "0", "0", "0"});
  PveModle& tower = modle<PveModle>();
  EXPECT_EQ(tower.getTowerFloorCount(), 10);
  // Valid floors run from 1 to 10 inclusive; both neighbours of that range are refused.
  EXPECT_FALSE(tower.isUnlockable(0));
  EXPECT_TRUE(tower.isUnlockable(1));
  EXPECT_TRUE(tower.isUnlockable(10));
  EXPECT_FALSE(tower.isUnlockable(11));
  EXPECT_EQ(tower.getTowerFloorData(11), nullptr);
  // Floor 10 reads the tenth monster row, AI 100 + 9 = 109. Floor 11 gives null although an
  // eleventh monster row exists, because the floor count is the bound.
  EXPECT_EQ(tower.getTowerFloorMonsterData(10)->getInt("AI"), 109);
  EXPECT_EQ(tower.getTowerFloorMonsterData(11), nullptr);
}

TEST_F(Tower, TheNextFirstPlayRewardSkipsTheTopFloor) {
  writeFloors({"0", "0", "0", "0", "21", "0", "0", "0", "0", "30"});
  // The search goes upward from the unlocked floor and includes it: from 3 it finds 5, and from 5
  // it still finds 5. From 6 upward the one reward left is on floor 10, which the search leaves
  // out.
  EXPECT_EQ(nextRewardFloor(3), 5);
  EXPECT_EQ(nextRewardFloor(5), 5);
  EXPECT_EQ(nextRewardFloor(6), 0);  // only the top floor is left
  EXPECT_EQ(nextRewardFloor(10), 0);
}

TEST_F(Tower, ALostConnectionForgetsTheUnlockNoticeAndTheLadderEntry) {
  writeFloors({"0"});
  // The fields are set directly, so a tower of one floor is enough. The cleanup resets the unlock
  // notice and the joined flag but keeps the selected floor.
  modle<PveModle>().newlyUnlockedFloor = 2;
  modle<PveModle>().selectedFloor = 1;
  modle<RaceModle>().joined = true;
  ModleFactory::shardModleFactory()->cleanupModlesData();
  EXPECT_EQ(modle<PveModle>().newlyUnlockedFloor, 0);
  EXPECT_EQ(modle<PveModle>().selectedFloor, 1);
  EXPECT_FALSE(modle<RaceModle>().joined);
}

class Robots : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    // The two ranges share the score 1000, so the order of the rows in the array decides which one
    // answers for it.
    files.writeTable(DataTable::kPvpRobot,
                     test::array({row({{"ScoreMin", "0"}, {"ScoreMax", "1000"}, {"RobotIds", "5,6,7"}}),
                                  row({{"ScoreMin", "1000"}, {"ScoreMax", "2000"}, {"RobotIds", "8"}})}));
    files.writeTable(DataTable::kGlobal, row({{"PvpRobotAppearTime", "12.5"}}));
    makeModles();
  }
  // The stream that getAIIDByScore draws from. It is returned by reference so that seeding it here
  // changes the shared one, not a copy.
  RandomMT& stream() { return *RandomSystem::sharedRandomSystem()->randoms[9]; }
};

TEST_F(Robots, TheFirstRowThatHoldsTheScoreFieldsOneOfItsRobots) {
  PvpModle& pvp = modle<PvpModle>();
  stream().initSeed(11);
  // A second generator with the same seed predicts the draw. For 1000 the first row wins and one
  // of its three ids is picked by generateIndex(3).
  RandomMT reference;
  reference.initSeed(11);
  EXPECT_EQ(pvp.getAIIDByScore(1000), (std::vector<int>{5, 6, 7})[reference.generateIndex(3)]);
  EXPECT_EQ(pvp.getAIIDByScore(1500), 8);  // one id: nothing drawn
  // A score outside both ranges, above or below, gives id 0.
  EXPECT_EQ(pvp.getAIIDByScore(2500), 0);
  EXPECT_EQ(pvp.getAIIDByScore(-1), 0);
  // Equal next values show that the four lookups together used up exactly one draw. An additional
  // draw, for the single id or for a missing row, would put the streams out of step.
  EXPECT_EQ(stream().generateUInt(), reference.generateUInt());
  EXPECT_FLOAT_EQ(pvp.getPvpRobotAppearDuration(), 12.5f);
}

TEST(RobotIds, EveryPieceBetweenCommasIsAnId) {
  for (auto [text, expected] : std::vector<std::pair<std::string, std::vector<int>>>{
           {"", {0}}, {"8", {8}}, {"5,x,7", {5, 0, 7}}, {"3,", {3, 0}}, {"12,34", {12, 34}}}) {
    // The vector starts with a 1 to show that the parser appends and does not clear. A piece that
    // is empty or no number becomes 0, so even the empty text yields one id.
    std::vector<int> ids = {1};
    PvpModle::createIdsFromStr(text, ids);
    expected.insert(expected.begin(), 1);
    EXPECT_EQ(ids, expected) << text;
  }
}

// TEST_F takes the suite name from the fixture name, so these two names keep ladder and level
// tests in separate suites on the same base.
class Ladder : public test::ModleTest {};
using Levels = test::ModleTest;

TEST_F(Ladder, TheLadderIsOpenInsideItsWindowsAndTheNextOneStartsLater) {
  // The evening window is written first on purpose: the answers must follow the hours and not the
  // order of the rows.
  files.writeTable(DataTable::kTime, test::dict({{"1", row({{"Start", "20"}, {"End", "22"}})},
                                                 {"2", row({{"Start", "12"}, {"End", "14"}})}}));
  makeModles();
  LadderJoinTimeLimitModle& hours = modle<LadderJoinTimeLimitModle>();
  // A window includes its Start and excludes its End, so 12 and 13 are open and 14 is closed.
  EXPECT_TRUE(hours.isTimeEnable(12));
  EXPECT_TRUE(hours.isTimeEnable(13));
  EXPECT_FALSE(hours.isTimeEnable(14));
  EXPECT_FALSE(hours.isTimeEnable(3));
  // The next time is the nearest Start after the given hour, even while a window is open. From 21
  // no Start is left that day, so it goes round to the earliest, 12.
  EXPECT_EQ(hours.getNextTime(13), 20);
  EXPECT_EQ(hours.getNextTime(21), 12);
  EXPECT_EQ(hours.getNextTime(3), 12);
}

TEST_F(Ladder, WithoutWindowsTheLadderNeverOpens) {
  // No time table is written, so there is no window at all and the next time falls back to 0.
  makeModles();
  EXPECT_FALSE(modle<LadderJoinTimeLimitModle>().isTimeEnable(12));
  EXPECT_EQ(modle<LadderJoinTimeLimitModle>().getNextTime(12), 0);
}

TEST_F(Ladder, TheFeeAndPrizesAreTruncated) {
  files.writeTable(DataTable::kRace, row({{"Ticket", "30"},
                                          {"ServicePercent", "5"},
                                          {"PlayerCount", "8"},
                                          {"FirstWinnerPercent", "55"},
                                          {"SecondWinnerPercent", "25"}}));
  makeModles();
  RaceModle& race = modle<RaceModle>();
  // The fee is 5 percent of 30, which is 1.5 and is cut to 1, making the join cost 31. The prizes
  // come from the tickets without the fee: 30 * 8 = 240, of which 55 percent is 132 and 25 percent
  // is 60.
  EXPECT_EQ(race.getServiceMoney(), 1);
  EXPECT_EQ(race.getJoinCost(), 31);
  EXPECT_EQ(race.getFirstRewardMoney(), 132);
  EXPECT_EQ(race.getSecordRewardMoney(), 60);
  EXPECT_EQ(race.getRaceCount(), 8);
}

TEST_F(Ladder, AFifteenPercentServiceOnAHundred) {
  files.writeTable(DataTable::kRace, row({{"Ticket", "100"}, {"ServicePercent", "15"}}));
  makeModles();
  // The fee must be exactly 15. A fraction such as 0.15 has no exact binary form, and since the
  // result is truncated, a product slightly under 15 would turn into 14.
  EXPECT_EQ(modle<RaceModle>().getServiceMoney(), 15);
  EXPECT_EQ(modle<RaceModle>().getJoinCost(), 115);
}

TEST_F(Levels, LevelsGiveTheExperienceOfTheNextAndNothingAtTheTop) {
  test::Entries levels;
  // Row n holds n * 100, so an expected value tells which row was read.
  for (int level = 1; level <= 50; ++level) {
    levels.emplace_back(std::to_string(level),
                        row({{"Level", std::to_string(level)}, {"Exp", std::to_string(level * 100)}}));
  }
  files.writeTable(DataTable::kLevelExp, test::dict(levels));
  files.writeTable(DataTable::kDailyLogin,
                   test::dict({{"1", row({{"RewardMoney1", "100"}, {"RewardMoney2", "5"}})}}));
  makeModles();
  LevelExpModle& experience = modle<LevelExpModle>();
  EXPECT_EQ(experience.getMaxLevel(), 50);
  // getTheExp reads the row of the following level: 49 gives 50 * 100 = 5000, and the top level 50
  // has no following row and gives 0. getLevelExp reads the level's own row, so 3 gives 300.
  EXPECT_EQ(experience.getTheExp(49), 5000);
  EXPECT_EQ(experience.getTheExp(50), 0);
  EXPECT_EQ(experience.getLevelExpNum(51), 0);
  EXPECT_EQ(experience.getLevelExp(3)->getInt("Exp"), 300);

  DailyLoginModle& daily = modle<DailyLoginModle>();
  EXPECT_EQ(daily.getRewardMoney1Num(1), 100);
  EXPECT_EQ(daily.getRewardMoney2Num(1), 5);
  EXPECT_EQ(daily.getRewardMoney1Num(8), 0);  // a day the server names without a row
}

}  // namespace
}  // namespace kz
