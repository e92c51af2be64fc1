// The main menu: the ladder fee given back on entry, the PvP button's energy dialog and its answer, and the
// menu drawn for a person to look at.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

class MenuTest : public test::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    standIn({"ShopScene", "ItemEquipScene", "PveScene"});
  }
  StartLayer* show() {
    director().replaceScene(MainScene::create());
    step();
    auto* scene = dynamic_cast<MainScene*>(this->scene());
    if (!scene || scene->getContentLayer()->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<StartLayer*>(scene->getContentLayer()->getChildren().front());
  }
  // The first dialog on the front layer, or null when none is open.
  Dialog* frontDialog() {
    for (engine::Node* child : dynamic_cast<BaseScene*>(scene())->getFrontLayer()->getChildren()) {
      if (auto* dialog = dynamic_cast<Dialog*>(child)) return dialog;
    }
    return nullptr;
  }
};

TEST_F(MenuTest, APendingLadderFeeIsGivenBackOnceOnEntry) {
  auto* race = ModleFactory::shardModleFactory()->modle<RaceModle>();
  ASSERT_NE(race, nullptr);
  race->joined = true;
  // Read before the menu is shown, since entering it pays the fee back.
  const int gold = user()->gold;
  ASSERT_NE(show(), nullptr);
  EXPECT_EQ(user()->gold, gold + race->getJoinCost());
  EXPECT_FALSE(race->joined);
  // The flag was cleared by the first entry, so a second menu must leave the gold at the old
  // amount plus one fee, not two.
  ASSERT_NE(show(), nullptr);
  EXPECT_EQ(user()->gold, gold + race->getJoinCost());
}

TEST_F(MenuTest, NoEnergyAsksAboutTheShopAndOnlyYesOpensIt) {
  user()->unlockedFloor = 1000;  // past any threshold: PvP open
  user()->level = 99;
  user()->energy = 0;
  // No comes before yes because the list of asked scenes is not emptied between passes. With yes
  // first, "ShopScene:0" would still be there when the next pass expects an empty list.
  for (bool sure : {false, true}) {
    StartLayer* layer = show();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(user()->isPvpEnable());
    layer->buttonMatchCallBack(nullptr);
    Dialog* dialog = frontDialog();
    ASSERT_NE(dialog, nullptr);
    // Another dialog's answer is not this one's.
    engine::Ref<engine::Dictionary> yes = engine::Dictionary::create();
    yes->setObject(engine::Bool::create(true), "sure");
    // A yes that names no dialog as its sender. The menu must react only to an answer from the
    // dialog it opened, otherwise any other yes would lead to the shop.
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgDialogResult, nullptr, nullptr, yes);
    EXPECT_TRUE(asked.empty());
    engine::Ref<engine::Dictionary> answer = engine::Dictionary::create();
    answer->setObject(engine::Bool::create(sure), "sure");
    // The same kind of message, now sent in the name of the menu's own dialog.
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgDialogResult, dialog, nullptr, answer);
    step();
    EXPECT_EQ(asked, sure ? std::vector<std::string>{"ShopScene:0"} : std::vector<std::string>{});
  }
}

TEST_F(MenuTest, TheUnlockTipIsPostedToTheBusObjectAndCleared) {
  StartLayer* layer = show();
  ASSERT_NE(layer, nullptr);
  CCMessageManager* bus = CCMessageManager::defaultManager();
  // Listens before the call, because the tip is posted while showUnLockTip runs.
  auto recorder = test::BusRecorder::listen({kMsgPlayUnlockGameModeSplash}, bus->getBusObject());
  user()->unlockTip = 2;
  layer->showUnLockTip();
  recorder->stop();
  ASSERT_EQ(recorder->messages.size(), 1u);
  auto* kind = dynamic_cast<engine::Integer*>(recorder->messages.front()->getData());
  ASSERT_NE(kind, nullptr);
  // The message still carries the 2 although the user's tip is back at 0 by now, so the value was
  // taken before the tip was cleared.
  EXPECT_EQ(kind->getValue(), 2);
  EXPECT_EQ(recorder->messages.front()->getSender(), bus->getBusObject());
  EXPECT_EQ(user()->unlockTip, 0);
}

TEST_F(MenuTest, TheMenuIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  // Name, head and energy are set before the menu is made so that the picture shows a player with
  // values of his own.
  user()->name = "ぽむぽむ";
  user()->headId = 2;
  user()->energy = 12;
  ASSERT_NE(show(), nullptr);
  runFor(1.5f);
  writeScreenshot(offscreen, "menu.png");
}

}  // namespace
}  // namespace kz
