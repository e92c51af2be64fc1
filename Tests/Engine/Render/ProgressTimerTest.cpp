// Bar and radial timers show the part of their picture that the percentage, midpoint and rate ask for.

#include <gtest/gtest.h>

#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Render/Pictures.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// A 100 x 40 white bar centred on (320, 480): x 270..370, y 460..500.
constexpr int kLeft = 270, kRight = 370, kBottom = 460, kTop = 500, kMiddleX = 320, kMiddleY = 480;

// Builds the 100 x 40 white bar at the place the constants above describe. The percentage is
// handed on as given, so a test can pass one out of range. Inside the body the name timer means
// the local pointer, not this function.
ProgressTimer* timer(ProgressTimer::Type type, float percentage) {
  ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(texture(solid(100, 40, kWhite))));
  timer->setType(type);
  timer->setPosition(Point(kMiddleX, kMiddleY));
  timer->setPercentage(percentage);
  return timer;
}

TEST(ProgressTimer, BarFillsFromItsMidpointAlongItsRate) {
  OffscreenRenderer offscreen;
  struct Case {
    const char* name;
    Point midpoint, rate;
    float percentage;
    int x0, y0, x1, y1;  // the white part
  } cases[] = {
      {"from the left at 50 %", {0, 0}, {1, 0}, 50, kLeft, kBottom, kMiddleX, kTop},
      {"from the right at 50 %", {1, 0}, {1, 0}, 50, kMiddleX, kBottom, kRight, kTop},
      {"from the left at 25 %", {0, 0}, {1, 0}, 25, kLeft, kBottom, kLeft + 25, kTop},
      {"from the bottom at 50 %", {0, 0}, {0, 1}, 50, kLeft, kBottom, kRight, kMiddleY},
      {"from the middle outwards at 50 %", {0.5f, 0.5f}, {1, 0}, 50, 295, kBottom, 345, kTop},
      {"full", {0, 0}, {1, 0}, 100, kLeft, kBottom, kRight, kTop},
  };
  // The midpoint is where the fill starts and the rate picks the axis it grows along. From the
  // middle at 50 %, half of 100 is 50 wide around x 320, hence 295..345; from the left at 25 % it
  // is 270..295.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ProgressTimer* bar = timer(ProgressTimer::Type::kBar, each.percentage);
    bar->setMidpoint(each.midpoint);
    bar->setBarChangeRate(each.rate);
    const Pixels frame = offscreen.draw(bar);
    const int area = (each.x1 - each.x0) * (each.y1 - each.y0);
    EXPECT_EQ(frame.count(each.x0, each.y0, each.x1, each.y1, kWhite), area);
    // The same number over the whole frame proves that nothing white lies outside the expected
    // part.
    EXPECT_EQ(frame.count(0, 0, 640, 960, kWhite), area);
  }
}

TEST(ProgressTimer, PercentageIsClampedAndZeroShowsNothing) {
  OffscreenRenderer offscreen;
  ProgressTimer* bar = timer(ProgressTimer::Type::kBar, 150);
  EXPECT_EQ(bar->getPercentage(), 100);
  // The same timer goes from the upper limit to the lower one, so the draw below also shows that
  // no earlier fill remains.
  bar->setPercentage(-5);
  EXPECT_EQ(bar->getPercentage(), 0);
  EXPECT_EQ(offscreen.draw(bar).count(0, 0, 640, 960, kBlack), 640 * 960);
}

TEST(ProgressTimer, RadialSweepsClockwiseFromTwelve) {
  OffscreenRenderer offscreen;
  // A quarter is the top right quarter of the bar; three quarters leave only the top left.
  const Pixels quarter = offscreen.draw(timer(ProgressTimer::Type::kRadial, 25));
  // The counts stay one pixel clear of the cuts through the centre, where coverage may be partial:
  // x 321..370 is 49 columns and y 481..500 is 19 rows.
  EXPECT_EQ(quarter.count(kMiddleX + 1, kMiddleY + 1, kRight, kTop, kWhite), 49 * 19);
  EXPECT_EQ(quarter.count(kLeft, kBottom, kMiddleX - 1, kTop, kWhite), 0);
  EXPECT_EQ(quarter.count(kLeft, kBottom, kRight, kMiddleY - 1, kWhite), 0);

  const Pixels threeQuarters = offscreen.draw(timer(ProgressTimer::Type::kRadial, 75));
  EXPECT_EQ(threeQuarters.count(kLeft, kMiddleY + 1, kMiddleX - 1, kTop, kWhite), 0);
  // Clockwise from twelve, the third quarter is the bottom left: x 270..319 by y 460..479, again
  // 49 x 19.
  EXPECT_EQ(threeQuarters.count(kLeft, kBottom, kMiddleX - 1, kMiddleY - 1, kWhite), 49 * 19);

  const Pixels full = offscreen.draw(timer(ProgressTimer::Type::kRadial, 100));
  // A full sweep has no cut, so the count takes in the centre lines as well and must find all 4000
  // pixels.
  EXPECT_EQ(full.count(kLeft, kBottom, kRight, kTop, kWhite), 100 * 40);
}

TEST(ProgressTimer, OpacityReachesTheSprite) {
  OffscreenRenderer offscreen;
  ProgressTimer* bar = timer(ProgressTimer::Type::kBar, 100);
  // The subtraction is done in int, hence the cast back. The 225 expected below also implies a
  // starting opacity of 255.
  bar->setOpacity(uint8_t(bar->getOpacity() - 30));
  EXPECT_EQ(bar->getSprite()->getOpacity(), 225);
  EXPECT_PRED2(near, offscreen.draw(bar).at(kMiddleX, kMiddleY), (Color4B{225, 225, 225, 255}));
}

}  // namespace
}  // namespace engine::test
