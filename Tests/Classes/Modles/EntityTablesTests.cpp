// Entity and fruit-kind tables: the fuse rules, the soil wraps, the item order and unlocks, and the number of
// fruit kinds by level.

#include <gtest/gtest.h>

#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/FruitGrounpModle.h"
#include "Classes/Modles/UserModle.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;

// Checks the lookups over the entity and fruit-kind tables: which row is chosen, and what comes
// back when none fits. Each test writes its tables first and only then calls makeModles(), after
// which it questions the models. The fuse rows are built by a helper that leaves the shape at "0"
// unless told otherwise. Item unlocks also depend on the user model's level, which a test changes
// between questions.
std::string fuse(const std::string& count, const std::string& functional, const std::string& effect,
                 const std::string& shape = "0") {
  return row(
      {{"FruitCount", count}, {"SpecialShape", shape}, {"Functional", functional}, {"Effect", effect}});
}

class EntityTables : public test::ModleTest {
 protected:
  EntityModle& entities() { return modle<EntityModle>(); }
};

TEST_F(EntityTables, GroupsAboveTheLargestFuseCountTakeTheFirstLargestRow) {
  // Two rows share the largest count, 7, and their order matters: the one with functional 5 stands
  // first and has to win. The row for six is the only one with shape 1.
  files.writeTable(DataTable::kFuse,
                   test::array({fuse("4", "1", "1"), fuse("5", "2", "12"), fuse("7", "5", "5"),
                                fuse("7", "4", "4"), fuse("6", "2", "3", "1")}));
  makeModles();
  EXPECT_EQ(entities().getMaxFuseCount(), 7);
  // A group of 8 is above the largest count, so it is treated as a group of 7.
  ASSERT_NE(entities().getFuseData(8), nullptr);
  EXPECT_EQ(entities().getFuseData(8)->getInt("Functional"), 5);
  EXPECT_EQ(entities().getFuseData(7)->getInt("Functional"), 5);
  EXPECT_EQ(entities().getFuseData(4)->getInt("Functional"), 1);
  EXPECT_EQ(entities().getFuseData(6), nullptr);  // only a shape-1 row has six
  EXPECT_NE(entities().getFuseData(6, 1), nullptr);
  // Above the largest count the shape makes no difference: shape 3 has no row at all and still
  // gets the same one.
  EXPECT_EQ(entities().getFuseData(8, 3), entities().getFuseData(8));

  EXPECT_EQ(entities().getSpecialEffectId(2), 12);  // the first row with the functional
  EXPECT_EQ(entities().getSpecialEffectId(9), 0);
}

TEST_F(EntityTables, AnUnreadableFuseTableGivesNoFuseRow) {
  files.writeTable(DataTable::kFuse, "<array><dict>");
  // The guard is set up before the models are made, so that a complaint about the table is already
  // expected by then.
  engine::test::ExpectLogged damaged("Fuse.plist");
  makeModles();
  EXPECT_EQ(entities().getFuseData(4), nullptr);
  // With no rows there is no largest count to fall back on, so even a huge group gets null.
  EXPECT_EQ(entities().getFuseData(100), nullptr);
}

TEST_F(EntityTables, SoilWrapsAreTheRowsThatTheSystemPlaces) {
  // A row counts only if RandCreate is 1, which rules out 102. InsideElem 0 then makes 101 the
  // plain soil, and 1 makes 104 and 105 the soil with a fruit.
  files.writeTable(DataTable::kWrap,
                   test::dict({
                       {"101", row({{"Id", "101"}, {"RandCreate", "1"}, {"InsideElem", "0"}})},
                       {"102", row({{"Id", "102"}, {"RandCreate", "0"}, {"InsideElem", "1"}})},
                       {"104", row({{"Id", "104"}, {"RandCreate", "1"}, {"InsideElem", "1"}})},
                       {"105", row({{"Id", "105"}, {"RandCreate", "1"}, {"InsideElem", "1"}})},
                       {"106", row({{"Id", "106"}, {"RandCreate", "1"}, {"InsideElem", "2"}})},
                   }));
  makeModles();
  EXPECT_EQ(entities().getSoilWrapId(), 101);           // 106 is neither empty nor holds one fruit
  EXPECT_EQ(entities().getSoilWithFruitWrapId(), 105);  // the last that qualifies
}

TEST_F(EntityTables, WithoutPlacedWrapsBothSoilIdsAreZero) {
  // This row has no RandCreate at all, which counts as not placed by the system.
  files.writeTable(DataTable::kWrap, test::dict({{"102", row({{"Id", "102"}, {"Priority", "3"}})}}));
  files.writeTable(DataTable::kFruit, test::dict({{"1", row({{"R", "250"}, {"G", "20"}, {"B", "7"}})}}));
  makeModles();
  EXPECT_EQ(entities().getSoilWrapId(), 0);
  EXPECT_EQ(entities().getSoilWithFruitWrapId(), 0);
  EXPECT_EQ(entities().getWrapPriority(102), 3);
  EXPECT_EQ(entities().GetFruitR(1), 250);
  EXPECT_EQ(entities().GetFruitB(1), 7);
  EXPECT_EQ(entities().GetFruitG(99), 0);  // an id without a row reads as 0
  EXPECT_EQ(entities().getWrapPriority(99), 0);
}

TEST_F(EntityTables, ItemsAreListedByIdAndUnlockedByPaymentOrLevel) {
  files.writeTable(DataTable::kItem, test::dict({{"12", row({{"Id", "12"}, {"LevelLimit", "1"}})},
                                                 {"3", row({{"Id", "3"}, {"LevelLimit", "10"}})},
                                                 {"7", row({{"Id", "7"}, {"LevelLimit", "9"}})}}));
  makeModles();
  // The ids are sorted as numbers. Sorted as text, the keys would come out as 12, 3, 7.
  EXPECT_EQ(entities().getSortedItemIds(), (std::vector<int>{3, 7, 12}));
  EXPECT_EQ(entities().getItemSize(), 3);
  // The index is a position in the sorted list, not an id: 0 gives item 3, and 3 is already past
  // the end.
  EXPECT_EQ(entities().getItemDataByKeyIndex(0)->getInt("Id"), 3);
  EXPECT_EQ(entities().getItemDataByKeyIndex(3), nullptr);

  modle<UserModle>().level = 9;
  EXPECT_FALSE(entities().isItemUnlock(3));
  // The limit is inclusive, so level 9 opens item 7 with its limit of 9, while item 3 needs level
  // 10.
  EXPECT_TRUE(entities().isItemUnlock(entities().getItemData(7)));
  entities().setItemPayUnlock(3);
  EXPECT_TRUE(entities().isItemPayUnlock(3));
  EXPECT_TRUE(entities().isItemUnlock(entities().getItemData(3)));
  // Payment opens the item but leaves the answer about the level alone.
  EXPECT_FALSE(entities().isItemLevelUnlock(3));
  // This forgets the payments, so item 3 is locked again until the level reaches its limit.
  entities().cleanupItemUnlock();
  EXPECT_FALSE(entities().isItemUnlock(3));
  modle<UserModle>().level = 10;
  EXPECT_TRUE(entities().isItemUnlock(3));
}

// Sets up three level thresholds, 1, 5 and 10, with 4, 5 and 7 fruit kinds, and one row of
// starting values, before the models are made.
class FruitKinds : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    files.writeTable(DataTable::kLevelFruitStoreLimit,
                     test::dict({{"1", row({{"Level", "1"}, {"FruitCountLimit", "4"}})},
                                 {"5", row({{"Level", "5"}, {"FruitCountLimit", "5"}})},
                                 {"10", row({{"Level", "10"}, {"FruitCountLimit", "7"}})}}));
    files.writeTable(
        DataTable::kFruitStoreParam,
        test::dict(
            {{"1", row({{"InitFruitCount", "4"}, {"InitTime", "30"}, {"Param1", "5"}, {"Param2", "3"}})}}));
    makeModles();
  }
  FruitGrounpModle& kinds() { return modle<FruitGrounpModle>(); }
};

TEST_F(FruitKinds, KindsComeFromTheLargestThresholdNotAboveTheLevel) {
  // Level 0 lies below the first threshold, so no row applies and the count is 0.
  EXPECT_EQ(kinds().getvirtualNum(0), 0);
  EXPECT_EQ(kinds().getvirtualNum(1), 4);
  // Level 7 lies between two thresholds and uses the row for 5. Level 30 is past the last one and
  // keeps its 7 kinds.
  EXPECT_EQ(kinds().getvirtualNum(7), 5);
  EXPECT_EQ(kinds().getvirtualNum(30), 7);
  // For two levels the smaller count applies: 5 for level 7 against 7 for level 30. A level
  // without any kinds therefore brings the result down to 0.
  EXPECT_EQ(kinds().getNeedFruitNum(7, 30), 5);
  EXPECT_EQ(kinds().getNeedFruitNum(30, 0), 0);
  // This lookup takes the exact key and does not step down to the row for 5 as getvirtualNum does.
  EXPECT_EQ(kinds().getfruitNum(7), 0);  // no row is keyed by 7
}

TEST_F(FruitKinds, TheStartingValuesAreRead) {
  // Each column holds a different value except for the count, so a getter that reads the wrong one
  // is noticed.
  EXPECT_EQ(kinds().getInitFruitCount(), 4);
  EXPECT_EQ(kinds().getInitTime(), 30);
  EXPECT_EQ(kinds().getParam1(), 5);
  EXPECT_EQ(kinds().getParam2(), 3);
}

}  // namespace
}  // namespace kz
