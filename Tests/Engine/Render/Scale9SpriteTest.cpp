// A nine-slice keeps its corners at their own size at any preferred size, and stretches the rest.

#include <gtest/gtest.h>

#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

constexpr int kCap = 10;
constexpr int kPicture = 3 * kCap;

// Red corners, green edges, a blue middle, each slice 10 x 10.
Image slices() {
  return makeImage(kPicture, kPicture, [](int x, int y) {
    const bool middleX = x >= kCap && x < 2 * kCap, middleY = y >= kCap && y < 2 * kCap;
    if (middleX && middleY) return kBlue;
    return middleX || middleY ? kGreen : kRed;
  });
}

Scale9Sprite* placed(Scale9Sprite* sprite, Size size) {
  sprite->setAnchorPoint(Point(0, 0));
  sprite->setPosition(Point(100, 100));
  sprite->setPreferredSize(size);
  return sprite;
}

TEST(Scale9Sprite, CornersKeepTheirSizeAndTheMiddleStretches) {
  OffscreenRenderer offscreen;
  const auto folder = temporaryFolder("scale9");
  writePicture((folder / "panel.png").string(), slices());
  Scale9Sprite* panel = Scale9Sprite::create((folder / "panel.png").string(), Rect(10, 10, 10, 10));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getOriginalSize(), Size(kPicture, kPicture));
  const Pixels frame = offscreen.draw(placed(panel, Size(200, 100)));

  // Each corner is exactly 10 x 10 red, at the four corners of (100, 100)..(300, 200).
  EXPECT_EQ(frame.count(100, 100, 300, 200, kRed), 4 * kCap * kCap);
  for (const auto& [x, y] : {std::pair{100, 100}, {290, 100}, {100, 190}, {290, 190}}) {
    EXPECT_EQ(frame.count(x, y, x + kCap, y + kCap, kRed), kCap * kCap) << "corner at " << x << ", " << y;
  }
  // Edges stretch along one axis only; the middle fills the rest. Probes keep off the slices' seams,
  // where the filter mixes neighbouring slices.
  EXPECT_PRED2(near, frame.at(200, 105), kGreen);
  EXPECT_PRED2(near, frame.at(105, 150), kGreen);
  EXPECT_PRED2(near, frame.at(200, 150), kBlue);
  EXPECT_EQ(frame.count(120, 120, 280, 180, kBlue), 160 * 60);
  EXPECT_EQ(frame.count(0, 0, 640, 960, kBlack), 640 * 960 - 200 * 100);
}

TEST(Scale9Sprite, CornersShrinkWhenTheSizeCannotHoldThem) {
  OffscreenRenderer offscreen;
  Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(
      SpriteFrame::createWithTexture(texture(slices()), Rect(0, 0, kPicture, kPicture)),
      Rect(10, 10, 10, 10));
  ASSERT_NE(panel, nullptr);
  const Pixels frame = offscreen.draw(placed(panel, Size(10, 10)));
  EXPECT_EQ(frame.count(100, 100, 110, 110, kRed), 100);
  EXPECT_EQ(frame.count(0, 0, 640, 960, kBlack), 640 * 960 - 100);
}

TEST(Scale9Sprite, AnUnreadablePictureGivesNullAndNamesTheFile) {
  ExpectLogged missing("no-such-panel\\.png");
  EXPECT_EQ(Scale9Sprite::create("no-such-panel.png"), nullptr);
  EXPECT_EQ(missing.count(), 1);
  EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no such frame"), nullptr);
}

}  // namespace
}  // namespace engine::test
