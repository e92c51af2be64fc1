// The daily-login scene read from its layouts: each cell on the panel its rewards need, the days before
// today stamped, and OK leading to the main menu. Drawn for a person to look at.

#include <string>

#include <gtest/gtest.h>

#include "Classes/Config/DataFactory.h"
#include "Classes/Layers/Common/Popup.h"
#include "Classes/Layers/Popups/LoginPopLayer.h"
#include "Classes/Scenes/DayLoginScene.h"
#include "Engine/Render/LabelProtocol.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"

namespace kz {
namespace {

class DayLoginPopupTest : public test::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    // Day 1 gives gold only, day 2 crystal only, the others both.
    std::string rows = "<dict>";
    for (int day = 1; day <= LoginPopCell::kLastDay; ++day) {
      const int gold = day == 2 ? 0 : day * 100;
      const int crystal = day == 1 ? 0 : day * 5;
      rows += "<key>" + std::to_string(day) + "</key>" +
              test::row({{"RewardMoney1", std::to_string(gold)}, {"RewardMoney2", std::to_string(crystal)}});
    }
    files().writeTable(DataTable::kDailyLogin, rows + "</dict>");
    DataFactory::sharedDataFactory()->setup();  // the tables were read when the models were made
    standIn({"MainScene"});
  }
  LoginPopLayer* open(int day) {
    user()->dayLoginIndex = day;
    director().replaceScene(DayLoginScene::create());
    step();
    return scene() ? dynamic_cast<LoginPopLayer*>(scene()->getChildByTag(Popup::kPopupTag)) : nullptr;
  }
  static engine::Node* part(engine::Node* popup, int cell, int panel, int tag = 0) {
    engine::Node* node = childByTag(childByTag(popup, cell), panel);
    return tag ? childByTag(node, tag) : node;
  }
  static bool shown(engine::Node* node) { return node && node->isVisible(); }
  static std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    return label ? label->getString() : "<none>";
  }
};

TEST_F(DayLoginPopupTest, CellsShowTheirRewardsAndTheDaysBeforeTodayAreStamped) {
  LoginPopLayer* popup = open(3);
  ASSERT_NE(popup, nullptr);
  // Day 1: gold alone on the one-reward panel; day 2: crystal alone.
  EXPECT_TRUE(shown(part(popup, 201, 103)));
  EXPECT_TRUE(shown(part(popup, 201, 103, 203)));
  EXPECT_FALSE(shown(part(popup, 201, 103, 202)));
  EXPECT_EQ(text(part(popup, 201, 103, 204)), "100");
  EXPECT_FALSE(shown(part(popup, 202, 103, 203)));
  EXPECT_TRUE(shown(part(popup, 202, 103, 202)));
  EXPECT_EQ(text(part(popup, 202, 103, 204)), "10");
  // Day 3: both rewards.
  EXPECT_FALSE(shown(part(popup, 203, 103)));
  EXPECT_TRUE(shown(part(popup, 203, 104)));
  EXPECT_EQ(text(part(popup, 203, 104, 303)), "300");
  EXPECT_EQ(text(part(popup, 203, 104, 305)), "15");
  // Day 7: its own panel.
  EXPECT_TRUE(shown(part(popup, 207, 105)));
  EXPECT_FALSE(shown(part(popup, 207, 104)));
  EXPECT_EQ(text(part(popup, 207, 105, 403)), "700");
  EXPECT_EQ(text(part(popup, 207, 105, 405)), "35");
  for (int day = 1; day <= LoginPopLayer::kMarkedDays; ++day) {
    EXPECT_EQ(shown(popup->getChildByTag(LoginPopLayer::kFirstMark + day - 1)), day < 3) << day;
    EXPECT_EQ(shown(popup->getChildByTag(LoginPopLayer::kFirstOtherMark + day - 1)), day < 3) << day;
  }
  engine::Node* today = popup->getChildByTag(LoginPopLayer::kToday);
  ASSERT_TRUE(shown(today));
  EXPECT_FLOAT_EQ(today->getPosition().x, popup->getChildByTag(203)->getPosition().x);
  EXPECT_TRUE(shown(popup->getChildByTag(LoginPopLayer::kOkButton)));
}

TEST_F(DayLoginPopupTest, OkClosesThePopupAndAsksForTheMainMenu) {
  LoginPopLayer* popup = open(3);
  ASSERT_NE(popup, nullptr);
  popup->buttonOKCallback(nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"MainScene:0"});
  EXPECT_EQ(user()->dayLoginIndex, LoginPopLayer::kClosedDay);
}

TEST_F(DayLoginPopupTest, ThePopupIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  ASSERT_NE(open(3), nullptr);
  runFor(1.0f);
  writeScreenshot(offscreen, "daylogin.png");
}

}  // namespace
}  // namespace kz
