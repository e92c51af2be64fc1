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

TEST(ShippedData, DailyTasksCountWhatTheirTextsAskFor) {
  const ServerData data(POMUPIKU_SERVER_DATA);
  // Win on the tower three times, win a versus battle, use skills, items, fevers; play versus battles.
  const std::pair<int, Tally> counted[] = {{101, Tally::TowerWins}, {102, Tally::PvpWins},
                                           {105, Tally::Skills},    {106, Tally::Items},
                                           {107, Tally::Fevers},    {109, Tally::Battles}};
  for (const auto& [task, tally] : counted) EXPECT_EQ(data.taskTally(task), tally) << task;
}

}  // namespace
}  // namespace server::testing
