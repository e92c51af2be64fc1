// The main menu's share button and its store page (the deployment's, else the data's), the buttons the
// layout places for sharing, the maker's apps, the last ranking and the developer screen, and the
// daily-login popup over the menu when its day is known or once it arrives.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/LaunchOptions.h"
#include "Classes/Layers/Common/Popup.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Popups/LoginPopLayer.h"
#include "Classes/Scenes/MainScene.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Lobby/LobbyTest.h"

namespace kz {
namespace {

class MenuButtonsTest : public test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    files().writeTable(DataTable::kAppConfig, test::row({{"URL", "https://store.test/pomupiku"}}));
    DataFactory::sharedDataFactory()->setup();
    standIn({"RankScene", "SettingScene"});
  }
  StartLayer* show() {
    director().replaceScene(MainScene::create());
    step();
    auto& children = dynamic_cast<MainScene*>(scene())->getContentLayer()->getChildren();
    return children.empty() ? nullptr : dynamic_cast<StartLayer*>(children.front());
  }
  LoginPopLayer* dayPopup(StartLayer* menu) {
    return dynamic_cast<LoginPopLayer*>(menu->getChildByTag(Popup::kPopupTag));
  }
};

TEST_F(MenuButtonsTest, TheShareTextEndsWithTheDeploymentsStorePageElseTheDatas) {
  java->present.insert("share");
  StartLayer* menu = show();
  ASSERT_NE(menu, nullptr);
  menu->buttonShareCallback(nullptr);
  LaunchOptions::shared().storePage = "https://deploy.test/app";
  menu->buttonShareCallback(nullptr);
  LaunchOptions::shared().storePage.clear();
  const auto shares = javaCalls("share");
  ASSERT_EQ(shares.size(), 2u);
  const std::string fromData = std::get<std::string>(shares[0].arguments.at(0));
  const std::string fromSetting = std::get<std::string>(shares[1].arguments.at(0));
  EXPECT_TRUE(fromData.ends_with(" https://store.test/pomupiku")) << fromData;
  EXPECT_TRUE(fromSetting.ends_with(" https://deploy.test/app")) << fromSetting;
  EXPECT_NE(fromData.find("ぽむぴく"), std::string::npos);
}

TEST_F(MenuButtonsTest, TheLayoutPlacesTheShareAppsLastRankingAndDeveloperButtons) {
  for (const char* method : {"share", "showNewApp"}) java->present.insert(method);
  // Each button of the menu pressed on a menu of its own, and what it led to.
  size_t count = 0;
  for (size_t i = 0;; ++i) {
    StartLayer* menu = show();
    ASSERT_NE(menu, nullptr);
    std::vector<engine::ControlButton*> buttons;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
      if (auto* button = dynamic_cast<engine::ControlButton*>(node)) buttons.push_back(button);
      for (engine::Node* child : node->getChildren()) walk(child);
    };
    walk(menu);
    count = buttons.size();
    if (i >= count) break;
    buttons[i]->sendActionsForControlEvents(engine::Control::kEventTouchUpInside);
    step();
  }
  EXPECT_GE(count, 12u);
  EXPECT_EQ(javaCalls("share").size(), 1u);
  EXPECT_EQ(javaCalls("showNewApp").size(), 1u);
  // The ranks button's held switch and the last-ranking button's direct one.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "RankScene:0"), 2);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "SettingScene:0"), 1);
}

TEST_F(MenuButtonsTest, TheMenuWithEveryButtonIsDrawn) {
  offscreen();
  user()->name = "ぽむぽむ";
  ASSERT_NE(show(), nullptr);
  runFor(1.5f);
  shot("menu-buttons.png");
}

TEST_F(MenuButtonsTest, TheDailyLoginShowsOverTheMenuWhenItsDayIsKnownOrOnceItArrives) {
  user()->dayLoginIndex = 3;
  StartLayer* menu = show();
  ASSERT_NE(menu, nullptr);
  post(kMsgStartDailyLogin, nullptr);
  EXPECT_NE(dayPopup(menu), nullptr);

  user()->dayLoginIndex = 0;
  menu = show();
  post(kMsgStartDailyLogin, nullptr);
  EXPECT_EQ(dayPopup(menu), nullptr);
  user()->dayLoginIndex = 2;
  post(kMsgDailyLoginResult, nullptr);
  EXPECT_NE(dayPopup(menu), nullptr);
}

}  // namespace
}  // namespace kz
