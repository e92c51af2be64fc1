// The system settings, the help pages and the credits: the switches' looks and what they store, page turns
// by buttons, taps and swipes with the layout's timelines, the account labels the layout leaves out, and
// each screen drawn for a person to look at.

#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Settings/CreditsLayer.h"
#include "Classes/Layers/Settings/HelpLayer.h"
#include "Classes/Layers/Settings/SettingsScenes.h"
#include "Classes/Layers/Settings/SystemSetLayer.h"
#include "Classes/Modles/SoundModle.h"
#include "Engine/Input/TouchDelegate.h"
#include "Engine/Layout/AnimationManager.h"
#include "Tests/Classes/Lobby/LobbyTest.h"

namespace kz {
namespace {

// Runs the real layers in their own scenes, calls their button and touch handlers directly, and
// reads the outcome from the layer, the sound model or the list of scenes asked for. The fixture's
// open() puts a screen up and hands back its layer, which each test checks for null before use.
// The help tests also follow the layout's timelines, so they let time pass with runFor() before
// judging where a page ended up.
class SettingsTest : public test::LobbyTest {
 protected:
  // The layer is looked up after a step has run on the replaced scene. Null comes back when the
  // content layer is empty or its first child is of another type.
  template <typename Layer, typename SceneClass>
  Layer* open() {
    director().replaceScene(ScreenScene::create<SceneClass>());
    step();
    auto& children = dynamic_cast<BaseScene*>(scene())->getContentLayer()->getChildren();
    return children.empty() ? nullptr : dynamic_cast<Layer*>(children.front());
  }
  SoundModle* sound() { return ModleFactory::shardModleFactory()->modle<SoundModle>(); }
  // The two x values decide the gesture: equal ones make a tap, a larger toX a swipe to the right.
  // A failed ASSERT leaves this helper only, so the calling test still goes on to its own checks.
  void swipe(HelpLayer* help, float fromX, float toX) {
    auto touch = engine::Ref<engine::Touch>::adopt(new engine::Touch(1, engine::Point(fromX, 400)));
    ASSERT_TRUE(help->onTouchBegan(touch, nullptr));
    touch->moveTo(engine::Point(toX, 400));
    help->onTouchEnded(touch, nullptr);
  }
  // The layer keeps its animation manager as its user object; without one the name is empty and
  // matches no timeline.
  std::string runningTimeline(HelpLayer* help) {
    auto* animations = dynamic_cast<engine::AnimationManager*>(help->getUserObject());
    return animations ? animations->getRunningSequenceName() : "";
  }
};

TEST_F(SettingsTest, TheSwitchesShowTheirStateAndTwoTogglesGiveItBack) {
  sound()->setSoundEffect(false);
  sound()->setSoundBackground(true);
  auto* settings = open<SystemSetLayer, SystemSetScene>();
  ASSERT_NE(settings, nullptr);
  // One digit per look in the order music on, music off, effects on, effects off. Music playing
  // with effects off therefore reads "1001", and each switch must always show exactly one of its
  // pair.
  auto looks = [&] {
    std::string shown;
    for (int tag : {SystemSetLayer::kMusicOn, SystemSetLayer::kMusicOff, SystemSetLayer::kEffectsOn,
                    SystemSetLayer::kEffectsOff})
      shown += settings->getLook(tag)->isVisible() ? "1" : "0";
    return shown;
  };
  EXPECT_EQ(looks(), "1001");  // 301 and 304 shown
  settings->buttonMusicEffectCallBack(nullptr);
  EXPECT_TRUE(sound()->getSoundEffect());
  EXPECT_EQ(looks(), "1010");
  settings->buttonMusicBackgroundCallBack(nullptr);
  EXPECT_FALSE(sound()->getSoundBackground());
  EXPECT_EQ(looks(), "0110");
  settings->buttonMusicEffectCallBack(nullptr);
  settings->buttonMusicBackgroundCallBack(nullptr);
  EXPECT_EQ(looks(), "1001");
  EXPECT_FALSE(sound()->getSoundEffect());
  EXPECT_TRUE(sound()->getSoundBackground());
}

TEST_F(SettingsTest, TheAccountLabelsThatTheLayoutLeavesOutDoNothing) {
  auto* settings = open<SystemSetLayer, SystemSetScene>();
  ASSERT_NE(settings, nullptr);
  settings->setName("ぽむぽむ");
  settings->setVision("1.0.0");
  // Called while the labels are absent, so the handler has to cope without them. The getters then
  // give empty text because the layer keeps no copy of what was set.
  settings->buttonExitloginCallBack(nullptr);
  EXPECT_EQ(settings->getName(), "");
  EXPECT_EQ(settings->getVision(), "");
}

TEST_F(SettingsTest, TheSettingsLeadToHelpCreditsAndTheMenu) {
  standIn({"MainScene", "HelpScene", "CreditsScene"});
  auto* settings = open<SystemSetLayer, SystemSetScene>();
  ASSERT_NE(settings, nullptr);
  // No step runs between the three presses, so the same layer answers all of them and the requests
  // are recorded in press order.
  settings->buttonShowHelpCallBack(nullptr);
  settings->buttonDesignerCallBack(nullptr);
  settings->buttonReturnCallBack(nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"HelpScene:0", "CreditsScene:0", "MainScene:0"}));
}

TEST_F(SettingsTest, HelpTurnsPagesByButtonsTapsAndSwipesWithinTheSix) {
  auto* help = open<HelpLayer, HelpScene>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->getPage(), 1);
  EXPECT_EQ(runningTimeline(help), "step2to1");
  swipe(help, 100, 400);  // to the right on page 1: only the sound
  EXPECT_EQ(help->getPage(), 1);
  swipe(help, 300, 300);  // a tap turns on
  EXPECT_EQ(help->getPage(), 2);
  EXPECT_EQ(runningTimeline(help), "step1to2");
  runFor(0.5f);
  for (int page = 3; page <= HelpLayer::kPageCount; ++page) {
    help->buttonNextCallback(nullptr);
    runFor(0.5f);  // every timeline of the layout exists and plays out
    EXPECT_EQ(help->getPage(), page);
  }
  swipe(help, 400, 100);
  EXPECT_EQ(help->getPage(), 6);
  // Each swipe moves 400 to the right and goes back one page, from 6 down to 1.
  for (int page = 5; page >= 1; --page) {
    swipe(help, 100, 500);
    runFor(0.5f);
    EXPECT_EQ(help->getPage(), page);
  }
  // Already on page 1, so the page number must not drop to 0.
  help->buttonLastCallback(nullptr);
  EXPECT_EQ(help->getPage(), 1);
}

TEST_F(SettingsTest, HelpShowsOnePageAtATime) {
  auto* help = open<HelpLayer, HelpScene>();
  ASSERT_NE(help, nullptr);
  // Writes the visible pages as digits: page 3 alone gives 3, while pages 1 and 3 together give
  // 13. A page that is not found gets x = -1 and so counts as off the board.
  auto onBoard = [&] {
    int shown = 0;
    for (int page = 1; page <= HelpLayer::kPageCount; ++page) {
      engine::Node* node = nullptr;
      for (engine::Node* clip : help->getChildren()) {
        if ((node = clip->getChildByTag(page))) break;
      }
      const float x = node ? node->getPosition().x : -1;
      if (x > 0 && x < 580) shown = shown * 10 + page;
    }
    return shown;
  };
  runFor(0.5f);
  EXPECT_EQ(onBoard(), 1);
  help->buttonNextCallback(nullptr);
  help->buttonNextCallback(nullptr);  // pressed again before the slide ends
  runFor(0.5f);
  EXPECT_EQ(onBoard(), 3);
  // Back to the first page from anywhere.
  help->getUserObject();
  // Started on the manager itself, with page 3 on the board. The timeline must also clear pages
  // other than 2, or the result would be 13 instead of 1.
  dynamic_cast<engine::AnimationManager*>(help->getUserObject())->runAnimationsForSequenceNamed("step2to1");
  runFor(0.5f);
  EXPECT_EQ(onBoard(), 1);
}

TEST_F(SettingsTest, TheCreditsHideTheSpareHeadingAndReturnToTheSettings) {
  standIn({"SystemSetScene"});
  auto* credits = open<CreditsLayer, CreditsScene>();
  ASSERT_NE(credits, nullptr);
  ASSERT_NE(credits->getHidden(), nullptr);
  EXPECT_FALSE(credits->getHidden()->isVisible());
  EXPECT_TRUE(credits->getShown()->isVisible());
  credits->buttonReturnCallBack(nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"SystemSetScene:0"});
}

TEST_F(SettingsTest, TheScreensAreDrawn) {
  offscreen();
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  ASSERT_NE((open<SystemSetLayer, SystemSetScene>()), nullptr);
  runFor(0.5f);
  shot("settings.png");
  auto* help = open<HelpLayer, HelpScene>();
  ASSERT_NE(help, nullptr);
  // The wait comes before each picture so the slide has ended. The press after the sixth picture
  // meets the page limit.
  for (int page = 1; page <= HelpLayer::kPageCount; ++page) {
    runFor(0.5f);
    shot("help-" + std::to_string(page) + ".png");
    help->buttonNextCallback(nullptr);
  }
  ASSERT_NE((open<CreditsLayer, CreditsScene>()), nullptr);
  runFor(0.5f);
  shot("credits.png");
}

}  // namespace
}  // namespace kz
