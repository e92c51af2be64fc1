// The older page of one tower floor: the opponent and its skills as the tables give them, and the roads of
// Start (the opponent's level, a continued or free try, no paid try left, crystals short or enough) and
// Return.

#include <gtest/gtest.h>

#include "Classes/Layers/Tower/PveFloorDetailLayer.h"
#include "Classes/Layers/Tower/PveFloorDetailNode.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Clock.h"
#include "Tests/Classes/Tower/TowerTest.h"

namespace kz {
namespace {

// Opens the floor page on the shipped tables, presses its buttons by calling their callbacks, and
// checks the dialogs shown and the scenes asked for. Expected texts, levels and prices are read
// from the same tables as the page's, so they follow changes in the data. The fixture starts the
// user with no free or continued try, one paid try and no crystals, and each test changes only the
// fields its road needs. Scene changes are checked through the list of asked scenes, which has to
// be emptied between cases.
class FloorPageTest : public test::TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    standIn({"ItemEquipScene", "ShopScene", "PveScene"});
    UserModle& user = modle<UserModle>();
    user.level = 30;
    // With no free try in hand and the restore period starting now, none comes back while a test
    // runs, so Start cannot take the free road by accident.
    user.pveFreeTimes = 0;
    // The next free try is a whole period away.
    user.pveRestoreDelay = modle<PveModle>().getPveConfig()->getInt("RestoreNeedTime");
    user.pveRestoreStamp = static_cast<int>(engine::Clock::wallSeconds());
    user.continueFloor = 0;
    user.pvePayTimes = 1;
    user.crystal = 0;
  }
  // The floor is set before the scene is put on, and the run gives the change time to finish.
  // Returns null when the running scene is no BaseScene or its content is empty. The scene owns
  // the page, so the pointer is good only until the next scene change.
  PveFloorDetailLayer* open(int floor) {
    auto* page = PveFloorDetailScene::create();
    page->floor = floor;
    director().replaceScene(page);
    runFor(1.0f);
    auto* running = dynamic_cast<BaseScene*>(scene());
    if (!running || running->getContentLayer()->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<PveFloorDetailLayer*>(running->getContentLayer()->getChildren().front());
  }
  // The page's parts hang under its container, not directly under the page; the container has to
  // exist.
  engine::Node* part(PveFloorDetailLayer* page, int tag) {
    return page->getChildByTag(PveFloorDetailLayer::kContainerTag)->getChildByTag(tag);
  }
  const DictionaryData* opponent(int floor) { return modle<PveModle>().getTowerFloorMonsterData(floor); }
  int price() { return modle<PveModle>().getPveConfig()->getInt("PvePayMoney"); }
};

TEST_F(FloorPageTest, ThePageShowsTheFloorsOpponentInWordsAndItsSkills) {
  const int floors = modle<PveModle>().getTowerFloorCount();
  ASSERT_GT(floors, 0);
  // The last floor's opponent carries skills in the shipped tables; the first carries none.
  for (int floor : {1, floors}) {
    SCOPED_TRACE(floor);
    PveFloorDetailLayer* page = open(floor);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(opponent(floor), nullptr);
    engine::Node* about = part(page, PveFloorDetailLayer::kAboutTag);
    auto* texts = LocalizeSystem::sharedLocalizeSystem();
    EXPECT_EQ(childByTag<engine::LabelProtocol>(about, PveFloorDetailNode::kNameTag)->getString(),
              texts->getString(opponent(floor)->getStdString("Name")));
    EXPECT_NE(childByTag<engine::LabelProtocol>(about, PveFloorDetailNode::kDescTag)->getString(),
              opponent(floor)->getStdString("Desc"));  // the text, not its key
    // The floor's row names an AI row, and that row's three skill columns decide what the page
    // shows.
    const DictionaryData* ai = modle<PveModle>().getAIData(opponent(floor)->getInt("AI"));
    ASSERT_NE(ai, nullptr);
    engine::Node* skills = part(page, PveFloorDetailLayer::kSkillsTag);
    const char* columns[] = {"Skill1", "Skill2", "Skill3"};
    for (int i = 0; i < 3; ++i) {
      // A column above 0 means a skill; the icons' tags run on from the first, so Skill3 is
      // kFirstSkillTag + 2.
      EXPECT_EQ(skills->getChildByTag(PveFloorDetailNode::kFirstSkillTag + i)->isVisible(),
                ai->getInt(columns[i]) > 0)
          << columns[i];
    }
    const bool none = ai->getInt("Skill1") <= 0 && ai->getInt("Skill2") <= 0 && ai->getInt("Skill3") <= 0;
    EXPECT_EQ(skills->getChildByTag(PveFloorDetailLayer::kNoSkillTag)->isVisible(), none);
    picture("floor_page_" + std::to_string(floor) + ".png");
  }
}

TEST_F(FloorPageTest, StartWeighsTheOpponentsLevelThenTheFreeThenThePaidTries) {
  const int floors = modle<PveModle>().getTowerFloorCount();
  const int limit = opponent(floors)->getInt("UnlockLv");
  // The limit must be above 1 so that one level below it is still a level of at least 1.
  ASSERT_GT(limit, 1);
  UserModle& user = modle<UserModle>();

  // One paid try is still left here, so the refusal comes from the level alone.
  user.level = limit - 1;
  PveFloorDetailLayer* page = open(floors);
  ASSERT_NE(page, nullptr);
  page->buttonStartCallBack(nullptr);
  step();
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("UIPveFloorDetailBattleLevelLess",
                                                                            limit - 1, limit));
  answer(true);
  EXPECT_TRUE(asked.empty());

  // A level equal to the limit is enough. The page is not reopened, so Start has to read the
  // user's state at each press.
  user.level = limit;
  user.pvePayTimes = 0;
  page->buttonStartCallBack(nullptr);
  step();
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("UIPveFloorDetailBattleNo"));
  answer(true);
  EXPECT_TRUE(asked.empty());

  // Paid tries left, crystals short: the price, then the shortage, then the shop's crystal tab.
  user.pvePayTimes = 1;
  // One crystal short is the nearest failing amount. The price is asked first all the same, and
  // the shortage shows only after the player agrees.
  user.crystal = price() - 1;
  page->buttonStartCallBack(nullptr);
  step();
  EXPECT_EQ(dialogText(),
            LocalizeSystem::sharedLocalizeSystem()->getString("UIPveFloorDetailPayCrystalBattle", price()));
  answer(true);
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("UINotEnoughCrystal"));
  answer(true);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.back(), "ShopScene:2");
}

TEST_F(FloorPageTest, AContinuedOrFreeTryOrEnoughCrystalsGoToTheEquipmentAndReturnGoesToTheTower) {
  struct Case {
    const char* name;
    int continueFloor, freeTries, crystals;
    // Whether Start asks for the price before it goes on.
    bool pays;
  };
  // The first two cases have no crystals, so they can reach the equipment only without paying. The
  // paid case needs at least the table's price.
  const Case cases[] = {
      {"continued", 3, 0, 0, false},
      {"free", 0, 1, 0, false},
      {"paid", 0, 0, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    UserModle& user = modle<UserModle>();
    user.continueFloor = c.continueFloor;
    user.pveFreeTimes = c.freeTries;
    user.crystal = c.crystals;
    PveFloorDetailLayer* page = open(3);
    ASSERT_NE(page, nullptr);
    page->buttonStartCallBack(nullptr);
    step();
    // Only the paid road puts up a dialog; the others have to get there without an answer.
    if (c.pays) answer(true);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back(), "ItemEquipScene:0");
    EXPECT_EQ(user.crystal, c.crystals);  // the equipment screen's start charges, not this page
  }
  // Drops the last case's equipment entry, so that the single entry counted below is the one from
  // Return.
  asked.clear();
  PveFloorDetailLayer* page = open(3);
  ASSERT_NE(page, nullptr);
  page->buttonReturnCallback(nullptr);
  step();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.back(), "PveScene:0");
}

}  // namespace
}  // namespace kz
