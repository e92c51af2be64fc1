// The servers read the tables the game ships with, and their own data files load.

#include <utility>

#include <gtest/gtest.h>

#include "Server/Tables/GameTables.h"
#include "Server/Tables/ServerData.h"

namespace server::testing {
namespace {

TEST(ShippedData, TheGamesTablesGiveTheServersWhatTheyReckonWith) {
  const GameTables tables(POMUPIKU_SHIPPED_DATAS);
  EXPECT_FALSE(tables.items().empty());
  EXPECT_GT(tables.towerFloors(), 0);
  EXPECT_GT(tables.pve().freeGames, 0);
  EXPECT_GT(tables.pve().restoreSeconds, 0);
  EXPECT_GT(tables.energySeconds(0), 0);
  EXPECT_GT(tables.maxLevel(), 1);
  EXPECT_GT(tables.levelExp(2), 0);
  EXPECT_GT(tables.oneJewelToGold(), 0);
  EXPECT_EQ(tables.race().playerCount, 8);
  EXPECT_NE(tables.inviteReward(), nullptr);
  for (int day = 1; day <= 7; ++day) EXPECT_NE(tables.dailyLogin(day), nullptr) << day;
  for (int pet = 1; pet <= 3; ++pet) EXPECT_TRUE(tables.hasPet(pet)) << pet;
  EXPECT_FALSE(tables.robotRanges().empty());
  EXPECT_FALSE(tables.tasks().empty());
}

TEST(ShippedData, TheServersOwnDataFilesLoad) {
  const ServerData data(POMUPIKU_SERVER_DATA);
  EXPECT_FALSE(data.shop(ServerData::kShopCrystal).empty());
  EXPECT_NE(data.event(), nullptr);
  EXPECT_FALSE(data.welcomeMail().attachments.empty());
}

TEST(ShippedData, TasksCountWhatTheirTextsAskFor) {
  const ServerData data(POMUPIKU_SERVER_DATA);
  const struct {
    int task;
    Tally tally;
    int mark;
  } counted[] = {
      // The guide: clear floor 3, learn a skill, battle with an item, clear floor 5, level a skill up,
      // win a versus battle, reach level 10, clear floor 10.
      {1, Tally::TowerFloor, 3},
      {2, Tally::SkillsLearned, 0},
      {3, Tally::ItemBattles, 0},
      {4, Tally::TowerFloor, 5},
      {5, Tally::SkillLevelUps, 0},
      {6, Tally::PvpWins, 0},
      {7, Tally::Level, 10},
      {8, Tally::TowerFloor, 10},
      // The daily tasks: tower wins, a versus win, fruits cleared, skills, items, fevers, attacks sent,
      // versus battles played, the ladder joined.
      {101, Tally::TowerWins, 0},
      {102, Tally::PvpWins, 0},
      {103, Tally::Fruits, 0},
      {105, Tally::Skills, 0},
      {106, Tally::Items, 0},
      {107, Tally::Fevers, 0},
      {108, Tally::Attacks, 0},
      {109, Tally::Battles, 0},
      {110, Tally::LadderJoins, 0},
  };
  for (const auto& [task, tally, mark] : counted) {
    EXPECT_EQ(data.taskTally(task), tally) << task;
    EXPECT_EQ(data.taskMark(task), mark) << task;
  }
}

}  // namespace
}  // namespace server::testing
