// Tutorial data: progress in the client-data slots, the menu tutorials' steps and operations, the board
// maps (bounded by the board), tile queues, tips and lessons by floor.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Values.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;
using test::value;

// A map entry of rows of words.
std::string map(const std::vector<std::vector<unsigned>>& rows) {
  std::vector<std::string> lists;
  for (const auto& words : rows) {
    std::vector<std::string> elements;
    for (unsigned word : words) elements.push_back(value(std::to_string(word)));
    lists.push_back(test::array(elements));
  }
  return test::array(lists);
}

class Guides : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    recordClientData();
    files.writeTable(DataTable::kGuide, test::dict({{"0", row({{"Floor", "1"}})},
                                                    {"1", row({{"Floor", "2"}})},
                                                    {"2", row({{"Floor", "3"}})},
                                                    {"3", row({{"Floor", "3"}, {"Id", "3"}})}}));
  }
  GuideModle& guide() { return modle<GuideModle>(); }
  void setSlots(std::vector<int> values) { modle<ClientDataModle>().setClientDataList(std::move(values)); }
};

TEST_F(Guides, TheBoardTutorialEndsAfterItsFifthLesson) {
  makeModles();
  setSlots({5, 0});
  EXPECT_FALSE(guide().isBaseGuideFinish());
  guide().finishGuide(kClientDataGuide);
  EXPECT_EQ(guide().getCurrentGuideId(), 6);
  EXPECT_TRUE(guide().isBaseGuideFinish());
  ASSERT_EQ(sentClientData.size(), 1u);
  EXPECT_EQ(sentClientData[0][kClientDataGuide], 6);
}

TEST_F(Guides, MenuTutorialsStartAndFinishInTheirSlots) {
  makeModles();
  setSlots({1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0});
  EXPECT_TRUE(guide().isGuideStart(kClientDataSkillGuide));
  EXPECT_FALSE(guide().isGuideFinished(kClientDataSkillGuide));
  EXPECT_FALSE(guide().isGuideStart(kClientDataPveGuide));
  guide().finishGuide(kClientDataPveGuide, GuideModle::kGuideFinished);
  EXPECT_TRUE(guide().isGuideFinished(kClientDataPveGuide));

  Guider* running = Guider::getGuiderById(4);
  running->setCurrentStep(2);
  EXPECT_TRUE(guide().isGuideProcess(kClientDataSkillGuide, 4));
  EXPECT_FALSE(guide().isGuideProcess(kClientDataSkillGuide, 5));  // no guider runs
  EXPECT_FALSE(guide().isGuideProcess(kClientDataPveGuide, 4));    // finished
  running->setCurrentStep(0);
  EXPECT_FALSE(guide().isGuideProcess(kClientDataSkillGuide, 4));
}

TEST_F(Guides, TheCurrentLessonMatchesItsFloorAndNoLessonMatchesNothing) {
  makeModles();
  for (const auto& [lesson, floor, matches] : std::vector<std::tuple<int, int, bool>>{
           {1, 2, true}, {1, 3, false}, {2, 3, true}, {0, 1, false}, {-4, 0, false}, {9, 0, false}}) {
    setSlots({lesson});
    EXPECT_EQ(guide().isCurrentGuideMatchFloor(floor), matches) << lesson << " " << floor;
  }
  setSlots({0});
  EXPECT_EQ(guide().getCurrentGuideData(), nullptr);  // a lesson below 1 is none, whatever row 0 says
  EXPECT_EQ(guide().getGuideDataByFloor(3)->getInt("Floor"), 3);
  EXPECT_EQ(guide().getGuideDataByFloor(3)->getInt("Id"), 0);  // row 2, the first with that floor
  EXPECT_EQ(guide().getGuideDataByFloor(8), nullptr);
  EXPECT_EQ(guide().getGuideDataByStep(2)->getInt("Id"), 3);
}

TEST_F(Guides, StepsAndOperationsAreFiledByGuideAndStep) {
  files.writeTable(DataTable::kGuideSteps,
                   test::dict({{"4", test::array({row({{"Step", "1"}, {"NextStep", "2"}}),
                                                  row({{"Step", "2"}, {"NextStep", "0"}}),
                                                  row({{"Step", "1"}, {"NextStep", "3"}})})}}));
  files.writeTable(
      DataTable::kGuideOperates,
      test::dict({{"4", test::array({row({{"Step", "2"}, {"Type", "1"}}), row({{"Step", "1"}, {"Type", "5"}}),
                                     row({{"Step", "2"}, {"Type", "3"}})})}}));
  makeModles();
  const engine::Dictionary* steps = guide().getGuideStepData(4);
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->count(), 2u);
  EXPECT_EQ(
      DictionaryData::create(dynamic_cast<engine::Dictionary*>(steps->objectForKey(1)))->getInt("NextStep"),
      3);  // the later row of step 1

  const engine::Dictionary* operations = guide().getGuideOperaterData(4);
  ASSERT_NE(operations, nullptr);
  const auto* second = dynamic_cast<engine::Array*>(operations->objectForKey(2));
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->count(), 2u);
  EXPECT_EQ(
      DictionaryData::create(dynamic_cast<engine::Dictionary*>(second->objectAtIndex(1)))->getInt("Type"), 3);
  EXPECT_EQ(guide().getGuideStepData(5), nullptr);
  EXPECT_EQ(guide().getGuideOperaterData(5), nullptr);
}

TEST_F(Guides, AMapFillsTheBoardFromTheBottomRowAndNeverBeyondIt) {
  const std::vector<unsigned> bottom = {261, 512, (3u << 24) | (2u << 8), 0, 257, 258, 259};
  std::vector<std::vector<unsigned>> tooLong(8, std::vector<unsigned>(8, 1));
  tooLong.back().back() = 99;
  files.writeTable(DataTable::kGuideMapData,
                   test::dict({{"1", map({bottom, bottom, bottom})}, {"2", map(tooLong)}}));
  makeModles();

  GuideModle::MapCells cells{};
  EXPECT_EQ(guide().getMapData(1, cells), 7);
  EXPECT_EQ(cells[0], 261u);
  EXPECT_EQ(cells[2], (3u << 24) | (2u << 8));
  EXPECT_EQ(cells[20], 259u);
  EXPECT_EQ(cells[21], 0u);  // rows 3 to 7 stay empty
  EXPECT_EQ(cells[55], 0u);

  GuideModle::MapCells full{};
  EXPECT_EQ(guide().getMapData(2, full), 8);  // 64 words: the 56 cells take the first 56
  EXPECT_EQ(full[55], 1u);
  GuideModle::MapCells none{};
  EXPECT_EQ(guide().getMapData(3, none), 0);
}

TEST_F(Guides, QueuesAndTips) {
  files.writeTable(DataTable::kTileCreateQueue,
                   test::dict({{"7", test::dict({{"queue", test::array({value("3"), value("1"), value("4")})},
                                                 {"loop", value("-1")}})}}));
  files.writeTable(
      DataTable::kGuideTips,
      test::dict({{"1", test::array({row({{"Type", "1"}, {"Duration", "2.5"}}), row({{"Type", "2"}})})}}));
  makeModles();
  std::vector<int> tiles;
  for (engine::Object* each : *guide().getTileCreateQueue(7))
    tiles.push_back(dynamic_cast<engine::Integer*>(each)->getValue());
  EXPECT_EQ(tiles, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(guide().getTileCreateQueue(8)->count(), 0u);
  EXPECT_EQ(guide().formatTileCreateQueue(nullptr)->count(), 0u);

  EXPECT_EQ(guide().getGuideTips(1)->count(), 2u);
  EXPECT_FLOAT_EQ(guide().getGuideTip(1, 0)->getFloat("Duration"), 2.5f);
  EXPECT_EQ(guide().getGuideTip(1, 2), nullptr);
  EXPECT_EQ(guide().getGuideTip(2, 0), nullptr);
}

TEST_F(Guides, TheTaskAndTowerTutorialsOpenByLevelAndFloor) {
  files.writeTable(DataTable::kGlobal, row({{"StartTaskGuideLevel", "3"}}));
  makeModles();
  UserModle& player = modle<UserModle>();
  player.level = 2;
  EXPECT_FALSE(guide().isTaskGuideable());
  player.level = 3;
  EXPECT_TRUE(guide().isTaskGuideable());

  player.unlockedFloor = 1;
  player.continueFloor = 0;
  EXPECT_TRUE(guide().shouldOpenPveGuide());
  player.continueFloor = 1;
  EXPECT_FALSE(guide().shouldOpenPveGuide());
  player.continueFloor = 0;
  player.unlockedFloor = 2;
  EXPECT_FALSE(guide().shouldOpenPveGuide());
}

TEST_F(Guides, AnEncodedMapIsDecodedOrLeftAlone) {
  files.writeTable(DataTable::kGuideMapData, test::dict({{"5", value("AQID")}, {"6", value("!!")}}));
  makeModles();
  std::vector<uint8_t> bytes = {9};
  guide().getMapData2(5, bytes);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
  guide().getMapData2(6, bytes);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace kz
