// The announcement popup: the cards stacked from the bottom with the view at the top, a card fitted to its
// text and to having a jump or not, each jump (the tower's with its game mode), the popup opened by the menu
// once by itself, the scene that nothing opens, and the popup drawn.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Notice/AnnouncementCell.h"
#include "Classes/Layers/Notice/AnnouncementLayer.h"
#include "Classes/Layers/Notice/AnnouncementScene.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/NoticeModle.h"
#include "Classes/Scenes/MainScene.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Ui/ScrollView.h"
#include "Tests/Classes/Lobby2/LobbyListTest.h"

namespace kz {
namespace {

// Fills the notice model, opens the popup through the menu's button and checks the cards it
// builds. The tests add their notices before the popup opens, and cards() then returns the scroll
// view's children in the order they are held, from the bottom card up. Jumps are pressed on the
// card itself and read back from the list of scenes asked for, together with the game mode in the
// battle model. The notice model and the battle model outlive a single popup, so tests that open
// several reset them in between.
NoticeProperty notice(int level, const std::string& title, const std::string& text, int jump) {
  NoticeProperty n;
  n.type = 1;
  n.level = level;
  n.title = title;
  n.content = text;
  n.jump = jump;
  n.titleColor = {230, 80, 60};
  n.contentColor = {90, 52, 24};
  return n;
}

class AnnouncementPopup : public test::LobbyListTest {
 protected:
  NoticeModle& notices() { return *ModleFactory::shardModleFactory()->modle<NoticeModle>(); }
  // The menu, entered once so that its own showing of the notices is spent, then its button.
  AnnouncementLayer* openFromMenu() {
    // Without this the menu would put up a popup of its own on entering, and find() could return
    // that one instead of the one opened by the button.
    notices().setShown(true);
    director().replaceScene(MainScene::create());
    step();
    find<StartLayer>()->buttonAnnouncementCallBack(nullptr);
    return find<AnnouncementLayer>();
  }
  // A child of another type is kept as a null entry, so the size still tells how many nodes the
  // container really holds.
  std::vector<AnnouncementCell*> cards(AnnouncementLayer* popup) {
    std::vector<AnnouncementCell*> found;
    for (engine::Node* child : popup->getScrollView()->getContainer()->getChildren())
      found.push_back(dynamic_cast<AnnouncementCell*>(child));
    return found;
  }
};

TEST_F(AnnouncementPopup, CardsStandFromTheBottomAndTheViewOpensAtTheTop) {
  // Added as levels 1, 5, 3, the notices come back as 5, 3, 1: the level decides the order, not
  // the time of adding.
  notices().addNotice(notice(1, "いちばん下のお知らせ", "本文", 0));
  notices().addNotice(notice(5, "大事なお知らせ", "本文", 1));
  notices().addNotice(notice(3, "まあまあのお知らせ", "本文", 0));
  AnnouncementLayer* popup = openFromMenu();
  ASSERT_NE(popup, nullptr);
  std::vector<AnnouncementCell*> shown = cards(popup);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->getTitleLabel()->getString(), "大事なお知らせ");
  EXPECT_EQ(shown[2]->getTitleLabel()->getString(), "いちばん下のお知らせ");
  // Each card has to start where the one before ends. After the loop y is the sum of all heights,
  // and the container must be just that tall, with no gap or overlap.
  float y = 0;
  for (AnnouncementCell* card : shown) {
    EXPECT_FLOAT_EQ(card->getPositionY(), y);
    y += card->getContentSize().height;
  }
  engine::ScrollView* view = popup->getScrollView();
  EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, y);
  // The smallest offset is the container pushed down as far as it goes, which brings its top end
  // into view. With the cards counted from the bottom, the last one is seen first.
  EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
}

TEST_F(AnnouncementPopup, ACardFitsItsTextAndLosesTheButtonWithoutAJump) {
  const std::string longText =
      "メンテナンスのお知らせです。\r\n1月5日の10時から12時まで遊べません。\r\n"
      "終わったらプレゼントをお送りします。\r\nお楽しみに！";
  // Levels 4, 3 and 2 fix the order: card 0 is long with a jump, card 1 has the same text without
  // one, card 2 is short with a jump.
  notices().addNotice(notice(4, "長いお知らせ", longText, 3));
  notices().addNotice(notice(3, "長いお知らせ", longText, 0));
  notices().addNotice(notice(2, "短い", "ひとこと", 3));
  AnnouncementLayer* popup = openFromMenu();
  ASSERT_NE(popup, nullptr);
  std::vector<AnnouncementCell*> shown = cards(popup);
  ASSERT_EQ(shown.size(), 3u);
  // The texts come with both a carriage return and a line feed at each break. The label drops the
  // first and keeps the second, so the lines still break.
  EXPECT_EQ(shown[0]->getTextLabel()->getString().find('\r'), std::string::npos);
  EXPECT_NE(shown[0]->getTextLabel()->getString().find('\n'), std::string::npos);
  EXPECT_NE(shown[0]->getJumpButton(), nullptr);
  EXPECT_EQ(shown[1]->getJumpButton(), nullptr);
  // Looking by tag as well shows that the button is gone from the card, not just hidden.
  EXPECT_EQ(shown[1]->getChildByTag(AnnouncementCell::kJumpButton), nullptr);
  // The button and the space under the text: 44 + 64 / 2 points.
  EXPECT_FLOAT_EQ(shown[0]->getContentSize().height - shown[1]->getContentSize().height, 76);
  EXPECT_GT(shown[0]->getContentSize().height, 240);
  // One line is less than the designed box: the card shrinks.
  EXPECT_LT(shown[2]->getContentSize().height, 240);
}

TEST_F(AnnouncementPopup, EachJumpLeadsToItsScreenAndTheTowerPlaysTheComputer) {
  // A null name marks a jump that leads nowhere: 0 is no jump, and 7 is a number the card has no
  // screen for.
  struct Case {
    int jump;
    const char* asked;
  } cases[] = {{1, "MainScene:0"}, {2, "PveScene:0"},       {3, "ShopScene:0"}, {4, "RankScene:0"},
               {5, "TaskScene:0"}, {6, "SystemSetScene:0"}, {7, nullptr},       {0, nullptr}};
  auto* battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
  for (const Case& c : cases) {
    // Leaves one notice in the list, so card 0 is the one of this case.
    notices().cleanup();
    notices().addNotice(notice(1, "お知らせ", "本文", c.jump));
    AnnouncementLayer* popup = openFromMenu();
    ASSERT_NE(popup, nullptr);
    asked.clear();
    // The mode set by jump 2 would otherwise still stand when jump 3 is checked.
    battle->gameMode = kGameModeNone;
    // Called directly, because a card with jump 0 has no button to press.
    cards(popup)[0]->buttonGotoCallBack(nullptr);
    step();
    EXPECT_EQ(asked, c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{}) << c.jump;
    EXPECT_EQ(battle->gameMode, c.jump == 2 ? kGameModePve : kGameModeNone) << c.jump;
    if (!c.asked) {
      EXPECT_NE(find<AnnouncementLayer>(), nullptr) << c.jump;
    }
  }
}

TEST_F(AnnouncementPopup, TheMenuShowsTheNoticesByItselfOnceAndAnEmptyListShowsNoCard) {
  notices().addNotice(notice(1, "お知らせ", "本文", 0));
  director().replaceScene(MainScene::create());
  step();
  ASSERT_NE(find<AnnouncementLayer>(), nullptr);
  find<AnnouncementLayer>()->buttonCloseCallBack(nullptr);
  // The second entry builds a new scene, so the popup staying away shows that the first showing is
  // remembered outside the scene.
  director().replaceScene(MainScene::create());
  step();
  EXPECT_EQ(find<AnnouncementLayer>(), nullptr);

  notices().cleanup();
  // The button opens the popup even with nothing to list.
  AnnouncementLayer* popup = openFromMenu();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->getScrollView()->getContainer()->getChildren().empty());
}

TEST_F(AnnouncementPopup, TheSceneThatNothingOpensLoads) {
  ASSERT_NE(show<AnnouncementScene>(), nullptr);
  EXPECT_EQ(sceneName(), "AnnouncementScene");
}

TEST_F(AnnouncementPopup, ThePopupIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  // Jumps 0, 2 and 3 put one card without a button and two with one into the picture.
  notices().addNotice(notice(
      5, "メンテナンスのお知らせ",
      "1月5日の10時から12時まで、メンテナンスを行います。\r\nご不便をおかけしますが、よろしくお願いします。",
      0));
  notices().addNotice(notice(3, "タワーに新しい階が登場！",
                             "31階から40階までが遊べるようになったよ。\r\n強い相手にちょうせんしよう！", 2));
  notices().addNotice(notice(1, "ショップでセール中", "クリスタルがいつもよりおトク！", 3));
  ASSERT_NE(openFromMenu(), nullptr);
  runFor(0.5f);
  writeScreenshot(offscreen, "announcements.png");
}

TEST_F(AnnouncementPopup, ALoneNoticeIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  notices().addNotice(notice(1, "ようこそ", "たのしんでね", 0));
  ASSERT_NE(openFromMenu(), nullptr);
  runFor(0.5f);
  writeScreenshot(offscreen, "announcement-alone.png");
}

}  // namespace
}  // namespace kz
