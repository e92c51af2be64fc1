// The driver plays an application through its real launch handler, touch dispatch and text input.

#include <gtest/gtest.h>

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Tests/Support/Driver/GameDriver.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// The test finds the button by this tag through a search of the nodes, so no other node on the
// screen may use it.
constexpr int kButtonTag = 7;
constexpr Color4B kButtonColour{200, 40, 40, 255};

// A one-screen application: a red button that counts its taps and a text field.
class TinyApplication : public Application {
 public:
  class Screen : public Layer {
   public:
    void pressed(Object*) { ++presses; }
    int presses = 0;
  };

  bool applicationDidFinishLaunching() override {
    Scene* scene = Scene::create();
    screen = new Screen();
    screen->init();
    // Gives up the reference that came from new; from here on the scene the screen is added to
    // keeps it alive.
    screen->autorelease();
    scene->addChild(screen);
    LayerColor* face = LayerColor::create(kButtonColour, 200, 100);
    button = ControlButton::create(face);
    button->setPreferredSize(Size(200, 100));
    // The screenshot test samples this same point and expects the face colour there, so moving the
    // button means changing that test too.
    button->setPosition(Point(320, 300));
    button->setTag(kButtonTag);
    button->addTargetWithActionForControlEvents(screen, &Screen::pressed, Control::kEventTouchUpInside);
    screen->addChild(button);
    field = EditBox::create(Size(400, 80), nullptr);
    field->setPosition(Point(320, 600));
    screen->addChild(field);
    Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override { ++foregrounds; }

  // These stay null until the launch handler has run, so a test may use them only after a
  // successful launch.
  Screen* screen = nullptr;
  ControlButton* button = nullptr;
  EditBox* field = nullptr;
  int backgrounds = 0, foregrounds = 0;
};

TEST(GameDriver, TapsTypesAndSwitchesToTheBackground) {
  TinyApplication application;
  GameDriver driver(application);
  ASSERT_TRUE(driver.launch());
  driver.step();

  Node* button = driver.find([](Node* node) { return node->getTag() == kButtonTag; });
  ASSERT_EQ(button, application.button);
  EXPECT_TRUE(driver.tap(button));
  EXPECT_EQ(application.screen->presses, 1);
  driver.tapAt(Point(20, 20));  // beside the button
  // Still one: the tap beside the button must not reach its handler.
  EXPECT_EQ(application.screen->presses, 1);
  button->setVisible(false);
  EXPECT_FALSE(driver.tap(button));

  EXPECT_FALSE(driver.type("x"));  // nothing edits yet
  // Tapping the field is what starts the editing that typing needs, so this has to come before the
  // next call to type.
  EXPECT_TRUE(driver.tap(application.field));
  EXPECT_TRUE(driver.type("ポムピク"));
  EXPECT_EQ(application.field->getText(), "ポムピク");

  driver.enterBackground();
  driver.enterForeground();
  EXPECT_EQ(application.backgrounds, 1);
  EXPECT_EQ(application.foregrounds, 1);
  EXPECT_TRUE(std::filesystem::is_directory(driver.home()));
}

TEST(GameDriver, RunsTimeOnTheSteppedClockAndDrawsScreenshots) {
  TinyApplication application;
  GameDriver::Options options;
  // Has to be set before the driver is built, since the options go in through its constructor.
  options.drawing = true;
  GameDriver driver(application, options);
  ASSERT_TRUE(driver.launch());
  int ticks = 0;
  // The condition first holds on its 31st call. With 30 frames run, that means one check before
  // the first frame and one after each.
  EXPECT_TRUE(driver.runUntil([&] { return ++ticks > 30; }, 1.0f));
  EXPECT_EQ(driver.framesRun(), 30u);
  // A condition that never holds runs out its half second: 30 more frames, or 1/60 of a second
  // each, bringing the total to 60.
  EXPECT_FALSE(driver.runUntil([] { return false; }, 0.5f));
  EXPECT_EQ(driver.framesRun(), 60u);

  const Pixels frame = driver.screenshot();
  EXPECT_EQ(frame.at(320, 300), kButtonColour);
  // A point off the button must differ, or a picture filled with one colour would pass.
  EXPECT_NE(frame.at(20, 20), kButtonColour);
}

}  // namespace
}  // namespace engine::test
