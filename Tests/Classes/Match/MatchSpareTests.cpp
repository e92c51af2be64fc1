// Pieces around the battle that nothing reaches: the match-making screen's dialog answer that opens the shop
// and its name label from the name the device keeps, the bare scenes before and after a battle with their
// one way home, and the tutorials' process-wide guider and operator.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Match/MatchPlayerLayer.h"
#include "Classes/Layers/Match/MatchPlayerScene.h"
#include "Classes/Scenes/BattlePrepareScene.h"
#include "Classes/Scenes/GameEndScene.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Files/UserDefault.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/Menu.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Match/MatchTest.h"

namespace kz {
namespace {

// Shows a screen, fires a dialog or menu callback by hand, steps the loop and compares the scene
// changes recorded in the inherited `asked` list, whose entries look like "ShopScene:0". The
// fixture adds ladder mode and a known user name to the shared setup, and opens the match-making
// screen for the tests that need its layer. The last test shows no screen and works on the guider
// and operator singletons alone.
class MatchSpareTest : public test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    standIn({"ItemEquipScene"});
    battle().gameMode = kGameModeLadder;  // no robot, no energy check
    user()->name = "みかん";
  }
  // The step runs before the cast so that the new scene is the running one. Another scene running
  // yields null, which callers must assert on before using the layer.
  MatchPlayerLayer* open() {
    ScreenScene::showNow(MatchPlayerScene::create());
    step();
    auto* scene = dynamic_cast<MatchPlayerScene*>(this->scene());
    return scene ? scene->getLayer() : nullptr;
  }
};

TEST_F(MatchSpareTest, ADialogsAnswerOpensTheShopOnlyWhenSureAndOnlyOnce) {
  MatchPlayerLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  auto* bus = CCMessageManager::defaultManager();
  bus->registerReceiver(layer, kMsgDialogResult, nullptr, &MatchPlayerLayer::AnswerDailog, layer);
  Dialog::showDialog("", "?", 2, nullptr)->buttonCancelCallBack(nullptr);
  step();
  EXPECT_EQ(asked, std::vector<std::string>{});
  // Registered afresh so the sure answer has a receiver whatever the cancel answer did with the
  // first registration.
  bus->registerReceiver(layer, kMsgDialogResult, nullptr, &MatchPlayerLayer::AnswerDailog, layer);
  Dialog::showDialog("", "?", 2, nullptr)->buttonSureCallBack(nullptr);
  step();
  EXPECT_EQ(asked, std::vector<std::string>{"ShopScene:0"});
  // The answer took its registration with it.
  asked.clear();
  // The same press as the one that opened the shop, but with no new registration before it.
  Dialog::showDialog("", "?", 2, nullptr)->buttonSureCallBack(nullptr);
  step();
  EXPECT_TRUE(asked.empty());
}

TEST_F(MatchSpareTest, TheNameLabelCanShowTheNameTheDeviceKeeps) {
  MatchPlayerLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  // Stored after the screen opened and different from the user's name in SetUp, so a match shows
  // that changeUI() read the device's value.
  engine::UserDefault::shared().setStringForKey("MyName", "りんご");
  layer->changeUI();
  auto* name = dynamic_cast<engine::LabelProtocol*>(layer->getPanel()
                                                        ->getChildByTag(MatchPlayerLayer::kInfoTag)
                                                        ->getChildByTag(MatchPlayerLayer::kNameTag));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), "りんご");
}

TEST_F(MatchSpareTest, TheBareScenesShowStartInTheMiddleAndLeadToTheMenu) {
  struct Case {
    const char* picture;
    // Each lambda spells out this base as its return type, so two different create() results fit
    // one pointer type.
    StartMenuScene* (*make)();
  };
  const Case cases[] = {
      {"game_end_scene.png", []() -> StartMenuScene* { return GameEndScene::create(); }},
      {"battle_prepare_scene.png", []() -> StartMenuScene* { return BattlePrepareScene::create(); }},
  };
  for (const Case& c : cases) {
    // Both cases expect the same single entry, so one left from the first would fail the second.
    asked.clear();
    StartMenuScene* made = c.make();
    ScreenScene::showNow(made);
    step();
    ASSERT_EQ(scene(), made) << c.picture;
    // Asserted before front(), which must not be called on an empty list.
    ASSERT_EQ(made->getContentLayer()->getChildrenCount(), 1u) << c.picture;
    auto* menu = dynamic_cast<engine::Menu*>(made->getContentLayer()->getChildren().front());
    ASSERT_NE(menu, nullptr) << c.picture;
    ASSERT_EQ(menu->getChildrenCount(), 1u) << c.picture;
    auto* item = dynamic_cast<engine::MenuItemFont*>(menu->getChildren().front());
    ASSERT_NE(item, nullptr) << c.picture;
    const engine::Size window = director().getWinSize();
    // A 640 by 960 window would put the item at 320, 480.
    EXPECT_EQ(item->getPosition(), (engine::Point{window.width / 2, window.height / 2})) << c.picture;
    // Drawn before the item is activated, because picture() draws whichever scene is running.
    picture(c.picture);
    item->activate();
    step();
    EXPECT_EQ(asked, std::vector<std::string>{"MainScene:0"}) << c.picture;
  }
}

TEST_F(MatchSpareTest, TheProcessWideGuiderAndOperatorAreOneEachAndOutliveTheTutorials) {
  Guider* guider = Guider::getInstance();
  ASSERT_NE(guider, nullptr);
  EXPECT_EQ(guider->getGuideId(), 0);
  ASSERT_NE(guider->getOperater(), nullptr);
  GuideOperater* operater = GuideOperater::getInstance();
  EXPECT_NE(operater, guider->getOperater());
  Guider::clearGuides();  // as after a lost connection
  // Guiders fetched by id start afresh after clearGuides(), while these two pointers must stay the
  // same.
  EXPECT_EQ(Guider::getInstance(), guider);
  EXPECT_EQ(GuideOperater::getInstance(), operater);
}

}  // namespace
}  // namespace kz
