// The tuning record: defaults kept for absent keys, the conversions of the odd keys, and the fruits' eyes.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Config/DataFactory.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Utils/Config.h"
#include "Engine/Core/Random.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

class TuningRecord : public ::testing::Test {
 protected:
  // Loads a configuration of the given entries and applies it.
  void apply(const test::Entries& entries) {
    files.writePackaged("Document/Datas/config.plist", test::plist(test::dict(entries)));
    // The file must be loaded into the shared Config before initGameConfig copies from it.
    // KZConfig's values are static, so a second apply in one test builds on what the first left.
    Config::sharedConfig()->loadFromFile(DataFactory::findConfigFile());
    KZConfig::initGameConfig(Config::sharedConfig());
  }
  test::GameFiles files;
};

TEST_F(TuningRecord, AbsentKeysKeepTheBuiltInValues) {
  apply({{"Unrelated", test::value("1")}});
  EXPECT_EQ(KZConfig::gameConfig, kBuiltInGameConfig);
  EXPECT_EQ(KZConfig::gameConfig.SoilInnerOffset().x, 2.0f);
  EXPECT_EQ(KZConfig::gameConfig.SoilInnerOffset().y, 3.0f);
  EXPECT_EQ(KZConfig::gameConfig.GoTimeDelay, 75.0f);
  EXPECT_EQ(KZConfig::pathConfig.comboFolder, "ccb/combo/");
  EXPECT_EQ(KZConfig::pathConfig.sfxFolder, "ccb/sfx/");
}

TEST_F(TuningRecord, PresentKeysReplaceTheirFieldsAndOnlyThose) {
  apply({{"GoTimeDelay", test::value("0.4")},
         {"GameStartRowCount", test::value("5")},
         {"Jumpheight", test::value("9")}});
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 0.4f);
  EXPECT_EQ(KZConfig::gameConfig.GameStartRowCount, 5);
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.Jumpheight, 9.0f);
  // The three changed fields are put back in a copy, so that a single comparison covers all the
  // remaining fields of the record.
  GameConfig rest = KZConfig::gameConfig;
  rest.GoTimeDelay = kBuiltInGameConfig.GoTimeDelay;
  rest.GameStartRowCount = kBuiltInGameConfig.GameStartRowCount;
  rest.Jumpheight = kBuiltInGameConfig.Jumpheight;
  EXPECT_EQ(rest, kBuiltInGameConfig);

  // An absent key leaves the current value, which need not be the built-in one: GoTimeDelay stays
  // at 0.4 and does not return to 75.
  apply({});  // a second reading without the keys leaves the values of the first
  EXPECT_FLOAT_EQ(KZConfig::gameConfig.GoTimeDelay, 0.4f);
}

// Integer reads cut toward zero and do not round: "8.9" gives 8, "4.99" gives 4, and "-0.5" gives
// 0 where rounding down would give -1. ArriveFeverAttackCount is compared as a float but is read
// the same way, so "6.8" gives 6.0.
TEST_F(TuningRecord, OddKeysConvertAsTheirReadersExpect) {
  const struct {
    std::string warnOne, warnTwo, feverCount, maxCount;
    int expectedOne, expectedTwo;
    float expectedFever, expectedMax;
  } cases[] = {
      {"8.9", "-0.5", "5", "7", 8, 0, 5.0f, 7.0f},
      {"3", "4.99", "6.8", "-2", 3, 4, 6.0f, -2.0f},  // integer reads stop at the point
  };
  for (const auto& each : cases) {
    apply({{"WarnTileNumOne", test::value(each.warnOne)},
           {"WarnTileNumTwo", test::value(each.warnTwo)},
           {"ArriveFeverAttackCount", test::value(each.feverCount)},
           {"AttackMaxCount", test::value(each.maxCount)}});
    EXPECT_EQ(KZConfig::gameConfig.WarnTileNumOne, each.expectedOne) << each.warnOne;
    EXPECT_EQ(KZConfig::gameConfig.WarnTileNumTwo, each.expectedTwo) << each.warnTwo;
    EXPECT_EQ(KZConfig::gameConfig.ArriveFeverAttackCount, each.expectedFever) << each.feverCount;
    EXPECT_EQ(KZConfig::gameConfig.AttackMaxCount, each.expectedMax) << each.maxCount;
  }
}

TEST_F(TuningRecord, EveryFruitKindGetsAnEyeAndAgainOnEveryInit) {
  test::Entries fruits;
  for (int id = 1; id <= 40; ++id)
    fruits.emplace_back(std::to_string(id), test::row({{"Id", std::to_string(id)}}));
  files.writeTable(DataTable::kFruit, test::dict(fruits));
  // The fixed seed makes the draws repeat from run to run, so the check that 40 of them bring up
  // all three eyes has a steady result.
  engine::Random::seed(1);
  KZConfig::init(Config::sharedConfig());
  // This has to be a copy, because the second init below changes the static map.
  const auto first = KZConfig::s_fruitsEye;
  ASSERT_EQ(first.size(), 40u);
  std::set<unsigned> eyes;
  for (const auto& [id, eye] : first) eyes.insert(eye);
  EXPECT_EQ(eyes, (std::set<unsigned>{1, 2, 3}));
  EXPECT_EQ(first.begin()->first, 1u);

  // The generator is not seeded again, so it goes on from where it was and gives other eyes. The
  // size stays 40 because the fruit ids are the same.
  KZConfig::init(Config::sharedConfig());
  EXPECT_EQ(KZConfig::s_fruitsEye.size(), 40u);
  EXPECT_NE(KZConfig::s_fruitsEye, first);  // 40 fresh draws
}

// No fruit table is written here, so there are no ids to draw for and init must leave the map
// empty.
TEST_F(TuningRecord, NoFruitKindsNoEyes) {
  KZConfig::init(Config::sharedConfig());
  EXPECT_TRUE(KZConfig::s_fruitsEye.empty());
}

}  // namespace
}  // namespace kz
