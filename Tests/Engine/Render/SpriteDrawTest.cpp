// A sprite lands where its position, anchor, scale and rotation put it, and shows its picture flipped,
// tinted and faded as asked.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

constexpr Point kPosition{200, 300};

struct Probe {
  int x, y;
  Color4B colour;
};

struct Case {
  const char* name;
  std::function<void(Sprite&)> setUp;
  std::vector<Probe> probes;
};

// The 40 x 20 picture centred on (200, 300) covers x 180..220 and y 290..310 unless a case moves it.
const std::vector<Case> kCases = {
    {"centred",
     [](Sprite&) {},
     {{190, 305, kRed},
      {210, 305, kGreen},
      {190, 295, kBlue},
      {210, 295, kWhite},
      {178, 300, kBlack},
      {222, 300, kBlack},
      {200, 312, kBlack}}},
    {"anchor at the bottom left",
     [](Sprite& s) { s.setAnchorPoint(Point(0, 0)); },
     {{210, 315, kRed}, {230, 305, kWhite}, {198, 305, kBlack}, {242, 315, kBlack}}},
    {"scaled twice",
     [](Sprite& s) { s.setScale(2); },
     {{165, 315, kRed}, {235, 315, kGreen}, {165, 285, kBlue}, {235, 285, kWhite}, {158, 300, kBlack}}},
    {"scaled on x only",
     [](Sprite& s) { s.setScaleX(2); },
     {{165, 305, kRed}, {235, 295, kWhite}, {200, 312, kBlack}}},
    // A quarter turn clockwise takes the top left to the top right.
    {"rotated a quarter",
     [](Sprite& s) { s.setRotation(90); },
     {{205, 315, kRed}, {205, 285, kGreen}, {195, 315, kBlue}, {195, 285, kWhite}, {215, 300, kBlack}}},
    {"flipped on x",
     [](Sprite& s) { s.setFlipX(true); },
     {{190, 305, kGreen}, {210, 305, kRed}, {190, 295, kWhite}, {210, 295, kBlue}}},
    {"flipped on y",
     [](Sprite& s) { s.setFlipY(true); },
     {{190, 305, kBlue}, {210, 305, kWhite}, {190, 295, kRed}, {210, 295, kGreen}}},
    {"tinted red",
     [](Sprite& s) {
       s.setColor(Color3B{255, 0, 0});
     },
     {{190, 305, kRed}, {210, 305, kBlack}, {210, 295, kRed}}},
    {"half opaque",
     [](Sprite& s) { s.setOpacity(128); },
     {{210, 295, Color4B{128, 128, 128, 255}}, {190, 305, Color4B{128, 0, 0, 255}}}},
};

TEST(SpriteDraw, PlacesAndPaintsThePicture) {
  OffscreenRenderer offscreen;
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    Sprite* sprite = Sprite::createWithTexture(texture(quadrants()));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(kPosition);
    each.setUp(*sprite);
    const Pixels frame = offscreen.draw(sprite);
    for (const Probe& probe : each.probes) {
      EXPECT_PRED2(near, frame.at(probe.x, probe.y), probe.colour) << "at " << probe.x << ", " << probe.y;
    }
  }
}

TEST(SpriteDraw, AdditiveBlendAddsToWhatIsBelow) {
  OffscreenRenderer offscreen;
  Sprite* below = Sprite::createWithTexture(texture(solid(20, 20, kGreen)));
  Sprite* above = Sprite::createWithTexture(texture(solid(20, 20, Color4B{255, 0, 0, 128})));
  below->setPosition(kPosition);
  above->setBlendFunc(kBlendAdditive);
  below->addChild(above);
  above->setPosition(Point(20, 10));  // in the parent's space: its centre is the parent's right edge
  const Pixels frame = offscreen.draw(below);
  EXPECT_PRED2(near, frame.at(205, 300), (Color4B{128, 255, 0, 255}));  // overlap: half red added
  EXPECT_PRED2(near, frame.at(195, 300), kGreen);
  EXPECT_PRED2(near, frame.at(215, 300), (Color4B{128, 0, 0, 255}));
}

TEST(SpriteDraw, ARectangleOfThePictureAndAnEmptySprite) {
  OffscreenRenderer offscreen;
  Sprite* parent = Sprite::create();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->getTexture(), nullptr);
  // The bottom right quadrant only, in picture pixels from the top left.
  Sprite* cut = Sprite::createWithTexture(texture(quadrants()), Rect(20, 10, 20, 10));
  cut->setPosition(kPosition);
  parent->addChild(cut);
  EXPECT_EQ(cut->getContentSize(), Size(20, 10));
  const Pixels frame = offscreen.draw(parent);
  EXPECT_EQ(frame.count(190, 295, 210, 305, kWhite), 200);
  EXPECT_EQ(frame.count(0, 0, 640, 960, kBlack), 640 * 960 - 200);
}

TEST(SpriteDraw, TextureSwapKeepsTheRectangle) {
  OffscreenRenderer offscreen;
  Sprite* sprite = Sprite::createWithTexture(texture(quadrants()), Rect(0, 0, 20, 10));
  sprite->setPosition(kPosition);
  sprite->setTexture(texture(solid(40, 20, kBlue)));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 20, 10));
  const Pixels frame = offscreen.draw(sprite);
  EXPECT_EQ(frame.count(190, 295, 210, 305, kBlue), 200);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

class DirectorDraws : public EngineTest {};

// The director's own frame draws the running scene into the renderer it was given, and a sprite that moves
// is drawn where it is at that frame.
TEST_F(DirectorDraws, TheRunningSceneEachFrame) {
  OffscreenRenderer offscreen;
  director().setDrawingEnabled(true);
  Sprite* sprite = Sprite::createWithTexture(texture(solid(20, 20, kGreen)));
  sprite->setPosition(Point(100, 100));
  scene()->addChild(sprite);
  step();
  EXPECT_EQ(offscreen.lastFrame().count(90, 90, 110, 110, kGreen), 400);
  EXPECT_EQ(offscreen.renderer().stats().drawCalls, 1u);

  sprite->setPosition(Point(300, 100));
  step();
  const Pixels frame = offscreen.lastFrame();
  EXPECT_EQ(frame.count(290, 90, 310, 110, kGreen), 400);
  EXPECT_EQ(frame.count(0, 0, 640, 960, kGreen), 400);
}

}  // namespace
}  // namespace engine::test
