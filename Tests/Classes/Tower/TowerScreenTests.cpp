// The tower screen on the shipped floors: the list with the picked and the locked floors, tower mode
// whoever opened it, the roads of Start (level too low, a free or continued try, a paid one with too few
// crystals), the floor-detail panel reused across floors, the clock to the next free try, and the splash
// of a newly opened floor.

#include <gtest/gtest.h>

#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Tower/PveFloorDetailNode.h"
#include "Classes/Layers/Tower/PveIntroCell.h"
#include "Classes/Layers/Tower/PveLayer.h"
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Ui/ControlButton.h"
#include "Tests/Classes/Tower/TowerTest.h"

namespace kz {
namespace {

class TowerScreenTest : public test::TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    standIn({"ItemEquipScene", "ShopScene", "MainScene"});
    modle<UserModle>().level = 30;
    modle<UserModle>().pveFreeTimes = 5;
  }
  PveLayer* open() { return show<PveLayer>("PveScene"); }
  // The row of the floor among the cells the table shows now.
  PveIntroCell* row(PveLayer* layer, int floor) {
    for (engine::Node* child : layer->getTableView()->getContainer()->getChildren()) {
      if (auto* cell = dynamic_cast<PveIntroCell*>(child); cell && cell->getFloor() == floor) return cell;
    }
    return nullptr;
  }
  // A tap at the centre of where the node is drawn.
  void tapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    const engine::Point anchor = node->getAnchorPoint();
    tap(node->convertToWorldSpace({size.width * anchor.x, size.height * anchor.y}));
  }
  std::string label(engine::Node* parent, int tag) {
    auto* text = childByTag<engine::LabelProtocol>(parent, tag);
    return text ? text->getString() : "<none>";
  }
};

TEST_F(TowerScreenTest, TheListShowsEveryFloorWithThePickedOneAndLocksThoseAboveTheHighest) {
  modle<BattleModle>().gameMode = kGameModeNone;  // as an announcement's jump leaves it
  modle<UserModle>().unlockedFloor = 2;
  modle<UserModle>().currentFloor = 2;
  PveLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(modle<BattleModle>().gameMode, kGameModePve);
  const int floors = modle<PveModle>().getTowerFloorCount();
  ASSERT_GT(floors, 3);
  EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), static_cast<unsigned>(floors + 1));
  ASSERT_NE(row(layer, 2), nullptr);
  EXPECT_EQ(layer->getPickedRow(), row(layer, 2));
  EXPECT_TRUE(row(layer, 2)->isSelected());
  EXPECT_FALSE(row(layer, 1)->isSelected());
  PveIntroCell* locked = row(layer, 3);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->isLock());
  EXPECT_FALSE(locked->getButton()->isEnabled());
  EXPECT_FALSE(locked->getSkillBook()->isVisible());
  // Floor 3 gives a book once it is open.
  locked->setLock(false);
  EXPECT_TRUE(locked->getSkillBook()->isVisible());
  locked->setLock(true);
  EXPECT_EQ(label(layer->getContainer(), PveLayer::kFreeTriesTag), "5/5");
  EXPECT_EQ(label(layer->getContainer(), PveLayer::kCountdownTag), "--:--");
  picture("tower.png");

  // A locked row ignores touches; an open one becomes the current floor.
  layer->tableCellTouched(nullptr, locked);
  EXPECT_EQ(modle<UserModle>().currentFloor, 2);
  layer->tableCellTouched(nullptr, row(layer, 1));
  EXPECT_EQ(modle<UserModle>().currentFloor, 1);
  EXPECT_TRUE(row(layer, 1)->isSelected());
  EXPECT_FALSE(row(layer, 2)->isSelected());
}

TEST_F(TowerScreenTest, StartRefusesTooLowALevelAndGoesOnFreeOrAsksForCrystals) {
  UserModle& user = modle<UserModle>();
  user.unlockedFloor = 10;
  user.currentFloor = 7;
  const int limit = modle<PveModle>().getTowerFloorData(7)->getInt("PlayerLevelLimit");
  ASSERT_GT(limit, 1);

  user.level = limit - 1;
  open()->buttonStartCallback(nullptr);
  EXPECT_NE(dialogText().find(std::to_string(limit)), std::string::npos) << dialogText();
  answer(true);
  EXPECT_TRUE(asked.empty());

  // The floor of a running challenge needs no free try.
  user.level = limit;
  user.pveFreeTimes = 0;
  user.pveRestoreDelay = modle<PveModle>().getPveConfig()->getInt("RestoreNeedTime");
  user.pveRestoreStamp = static_cast<int>(engine::Clock::wallSeconds());
  user.continueFloor = 7;
  open()->buttonStartCallback(nullptr);
  step();
  EXPECT_EQ(asked, std::vector<std::string>{"ItemEquipScene:1"});
  EXPECT_EQ(frontDialog(), nullptr);

  // No free try: pay? yes; too few crystals: the shop? yes.
  asked.clear();
  user.continueFloor = 0;
  user.crystal = 0;
  open()->buttonStartCallback(nullptr);
  EXPECT_NE(dialogText(), "");
  answer(true);
  EXPECT_EQ(dialogText(), LocalizeSystem::sharedLocalizeSystem()->getString("UINotEnoughCrystal"));
  answer(true);
  EXPECT_EQ(asked, std::vector<std::string>{"ShopScene:2"});

  // With the crystals the paid try goes on (the equipment screen charges them).
  asked.clear();
  user.crystal = 100;
  open()->buttonStartCallback(nullptr);
  answer(true);
  EXPECT_EQ(asked, std::vector<std::string>{"ItemEquipScene:1"});
}

TEST_F(TowerScreenTest, TheDetailPanelShowsEachFloorsOwnBookAndStartsFromTheStartArea) {
  modle<UserModle>().unlockedFloor = 5;
  PveLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  PveIntroCell* withBook = row(layer, 3);
  ASSERT_NE(withBook, nullptr);
  withBook->showLevelInfoCallback(nullptr);
  PveFloorDetailNode* panel = layer->getDetailPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->getParent(), layer);
  engine::Node* rewards = panel->getChildByTag(PveFloorDetailNode::kRewardTag);
  EXPECT_TRUE(rewards->getChildByTag(PveFloorDetailNode::kBookTag)->isVisible());
  EXPECT_FALSE(label(panel, PveFloorDetailNode::kNameTag).empty());
  // This floor's opponent carries no skill: the row says so rather than standing empty.
  EXPECT_TRUE(panel->getChildByTag(PveFloorDetailNode::kNoSkillTag)->isVisible());
  EXPECT_FALSE(panel->getChildByTag(PveFloorDetailNode::kFirstSkillTag)->isVisible());
  step();
  picture("tower_detail.png");
  layer->buttonDetailCloseCallback(nullptr);
  EXPECT_EQ(panel->getParent(), nullptr);

  // Floor 1 has no book: the panel hides the one it showed for floor 3.
  row(layer, 1)->showLevelInfoCallback(nullptr);
  EXPECT_FALSE(rewards->getChildByTag(PveFloorDetailNode::kBookTag)->isVisible());
  EXPECT_FALSE(rewards->getChildByTag(PveFloorDetailNode::kBookNameTag)->isVisible());

  // The panel swallows touches, but its start area starts.
  modle<UserModle>().currentFloor = 1;
  tap({300, 80});
  step();
  EXPECT_EQ(asked, std::vector<std::string>{"ItemEquipScene:1"});
}

TEST_F(TowerScreenTest, TheClockCountsDownToTheNextFreeTryAndCreditsIt) {
  UserModle& user = modle<UserModle>();
  user.pveFreeTimes = 4;
  const int restore = modle<PveModle>().getPveConfig()->getInt("RestoreNeedTime");
  user.pveRestoreDelay = restore;
  user.pveRestoreStamp = static_cast<int>(engine::Clock::wallSeconds()) - restore + 65;
  PveLayer* layer = show<PveLayer>("PveScene", 0.1f);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(label(layer->getContainer(), PveLayer::kCountdownTag), "01:05");
  runFor(2.0f);
  EXPECT_EQ(label(layer->getContainer(), PveLayer::kCountdownTag), "01:03");
  runFor(64.0f);
  EXPECT_EQ(label(layer->getContainer(), PveLayer::kFreeTriesTag), "5/5");
  EXPECT_EQ(label(layer->getContainer(), PveLayer::kCountdownTag), "--:--");
}

TEST_F(TowerScreenTest, DuringTheTowerTutorialTheOpeningHandsItsStepTheStartButton) {
  Guider* guider = Guider::getGuiderById(PveLayer::kTowerGuide);
  guider->setCurrentStep(1);
  PveLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  // The next step's key holds the start button, and the tutorial has moved on to that step.
  engine::Node* start = layer->getContainer()->getChildByTag(PveLayer::kStartButtonTag);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(guider->getCurrentStep(), 2);
  EXPECT_EQ(guider->getOperater()->getValue(2), start);
  director().replaceScene(engine::Scene::create());
  step(2);
  EXPECT_EQ(guider->getOperater()->getValue(2), nullptr);  // taken back when the screen went
}

TEST_F(TowerScreenTest, ANewlyOpenedFloorsSplashShowsTheFloorsMonster) {
  modle<UserModle>().unlockedFloor = 2;
  modle<PveModle>().newlyUnlockedFloor = 2;
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->registerMessages();
  ASSERT_NE(open(), nullptr);
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->cleanupMessages();
  engine::Sprite* icon = nullptr;
  for (engine::Node* child : dynamic_cast<BaseScene*>(scene())->getContentLayer()->getChildren()) {
    if (engine::Node* content = child->getChildByTag(UnlockSplashPlayer::kSplashContent))
      icon = dynamic_cast<engine::Sprite*>(content->getChildByTag(UnlockSplashPlayer::kSplashIcon));
  }
  ASSERT_NE(icon, nullptr) << "no splash";
  const std::string monster = modle<PveModle>().getTowerFloorMonsterData(2)->getStdString("Icon");
  EXPECT_EQ(icon->getTexture(), engine::TextureCache::getInstance()->addImage("Picture/PNG/" + monster));
}

TEST_F(TowerScreenTest, TheMenusTowerButtonOpensTheTowerWhoseStartLeadsToTheEquipment) {
  SceneTable::shared().replace("MainScene", nullptr);
  director().replaceScene(MainScene::create());
  runFor(1.0f);
  auto* menu = dynamic_cast<BaseScene*>(scene());
  ASSERT_NE(menu, nullptr);
  engine::Node* menuRoot = menu->getContentLayer()->getChildren().front();
  tapNode(childByTag(childByTag(menuRoot, 101), 405));
  runFor(1.0f);
  auto* tower = dynamic_cast<ScreenScene*>(scene());
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->getName(), "PveScene");
  EXPECT_EQ(modle<BattleModle>().gameMode, kGameModePve);
  auto* layer = dynamic_cast<PveLayer*>(tower->getContentLayer()->getChildren().front());
  ASSERT_NE(layer, nullptr);
  tapNode(childByTag(layer->getContainer(), PveLayer::kStartButtonTag));
  step();
  EXPECT_EQ(asked, std::vector<std::string>{"ItemEquipScene:1"});
}

}  // namespace
}  // namespace kz
