// The design space is shown whole and centred in any window, and window positions map back into it.

#include <gtest/gtest.h>

#include "Engine/Render/Letterbox.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

constexpr Size kDesign{640, 960};

TEST(Letterbox, FitsTheDesignWholeAndCentred) {
  const struct {
    int windowWidth, windowHeight;
    int x, y, width, height;
  } cases[] = {
      {640, 960, 0, 0, 640, 960},     // exact
      {320, 480, 0, 0, 320, 480},     // half
      {1000, 960, 180, 0, 640, 960},  // wider: bars left and right
      {640, 1200, 0, 120, 640, 960},  // taller: bars above and below
      {800, 600, 200, 0, 400, 600},   // a landscape window
      {801, 600, 200, 0, 400, 600},   // an odd pixel goes to the right-hand bar
      {0, 0, 0, 0, 0, 0},             // minimised
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(::testing::Message() << each.windowWidth << " x " << each.windowHeight);
    const Letterbox box = Letterbox::fit(kDesign, each.windowWidth, each.windowHeight);
    EXPECT_EQ(box.x, each.x);
    EXPECT_EQ(box.y, each.y);
    EXPECT_EQ(box.width, each.width);
    EXPECT_EQ(box.height, each.height);
  }
}

TEST(Letterbox, WindowPositionsMapToDesignUnitsWithYUp) {
  const Letterbox box = Letterbox::fit(kDesign, 800, 600);  // 400 x 600 at x 200, scale 0.625
  EXPECT_FLOAT_EQ(box.scale(), 0.625f);
  const struct {
    float windowX, windowY, designX, designY;
  } cases[] = {
      {200, 600, 0, 0},       // the viewport's bottom left
      {600, 0, 640, 960},     // its top right
      {400, 300, 320, 480},   // the middle
      {100, 300, -160, 480},  // in the left bar: outside the design space
  };
  for (const auto& each : cases) {
    const Point design = box.toDesign(each.windowX, each.windowY);
    EXPECT_FLOAT_EQ(design.x, each.designX);
    EXPECT_FLOAT_EQ(design.y, each.designY);
  }
  const Rect pixels = box.toViewportPixels(Rect(64, 96, 320, 480));
  EXPECT_EQ(pixels, Rect(40, 60, 200, 300));
}

TEST(Letterbox, TheFrameIsDrawnAtTheViewportsSize) {
  OffscreenRenderer offscreen(800, 600);
  ASSERT_EQ(offscreen.renderer().letterbox().width, 400);
  // A sprite over the design's left half lands on the frame's left half, scaled down.
  Sprite* half = Sprite::createWithTexture(texture(solid(320, 960, kWhite)));
  half->setAnchorPoint(Point(0, 0));
  const Pixels frame = offscreen.draw(half);
  EXPECT_EQ(frame.width(), 400);
  EXPECT_EQ(frame.height(), 600);
  EXPECT_EQ(frame.count(0, 0, 200, 600, kWhite), 200 * 600);
  EXPECT_EQ(frame.count(200, 0, 400, 600, kBlack), 200 * 600);
}

}  // namespace
}  // namespace engine::test
