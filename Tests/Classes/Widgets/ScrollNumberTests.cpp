// The scroll number pages a range by swipes within its bounds; the lightning strip lays its nodes along
// the line inside their slices.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Widgets/SLighting.h"
#include "Classes/Widgets/ScrollNumber.h"
#include "Classes/Widgets/ScrollNumberDelegate.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Tests/Classes/Widgets/WidgetTest.h"
#include "Tests/Engine/Render/Pictures.h"

namespace kz::test {
namespace {

constexpr const char* kNumberFont = "ccb/Fonts/Test.fnt";

// Keeps each value in the order told, so the size of the list also counts the calls.
class Floors : public ScrollNumberDelegate {
 public:
  void changeEnd(int value) override { told.push_back(value); }
  std::vector<int> told;
};

class ScrollNumberTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    useOwnResources();
    write(kNumberFont, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>font</key><string>M PLUS 2</string><key>size</key><real>30</real></dict></plist>
)");
    number_ = engine::createAutoreleased<ScrollNumber>();
    number_->setFntFile(kNumberFont);
    // The label shows value and value + span, with the end held at maximum: 1 and 10 give "1-11",
    // while 21 would reach 31 and shows "21-25".
    number_->value = 1;
    number_->minimum = 1;
    number_->maximum = 25;
    number_->step = 10;
    number_->span = 10;
    number_->delegate = &floors_;
    // Called after the fields are set, since the text is built from them.
    number_->updateContent();
    number_->setPosition(engine::Point(320, 480));
    scene()->addChild(number_);
    step();
  }

  // A touch from the label's centre, moved by dx before it ends.
  void swipe(float dx, engine::Point from = engine::Point(320, 480)) {
    engine::TouchDispatcher* touches = director().getTouchDispatcher();
    touches->touchBegan(1, from);
    // Halfway first, so the label sees a move before the touch ends at the full distance.
    touches->touchMoved(1, from + engine::Point(dx / 2, 0));
    touches->touchEnded(1, from + engine::Point(dx, 0));
    step();
  }

  ScrollNumber* number_ = nullptr;
  Floors floors_;
};

// The swipes share one label, so each row starts where the last one ended. Up by 10 goes 1, 11,
// 21, and then 31 is held at 25. Down by 10 from there gives 15, not 21: the steps count from the
// current value, not from the minimum.
TEST_F(ScrollNumberTest, SwipesStepTheRangeWithinItsBounds) {
  EXPECT_EQ(number_->getString(), "1-11");
  const struct {
    float dx;
    const char* shown;
    int told;
  } swipes[] = {{60, "11-21", 11}, {60, "21-25", 21}, {60, "25-25", 25}, {-60, "15-25", 15}};
  for (const auto& each : swipes) {
    swipe(each.dx);
    EXPECT_EQ(number_->getString(), each.shown);
    EXPECT_EQ(floors_.told.back(), each.told);
  }
  // One call for each swipe; the halfway moves tell the delegate nothing.
  EXPECT_EQ(floors_.told.size(), 4u);
}

// A distance of 0 changes no value, yet the end of the touch is still reported.
TEST_F(ScrollNumberTest, ATapStillTellsTheDelegateTheSameValue) {
  swipe(0);
  EXPECT_EQ(number_->getString(), "1-11");
  EXPECT_EQ(floors_.told, std::vector<int>{1});
}

TEST_F(ScrollNumberTest, ATouchThatBeginsOutsideIsNotClaimed) {
  swipe(60, engine::Point(20, 20));
  EXPECT_EQ(number_->getString(), "1-11");
  // Empty, unlike after a tap: a touch that is not claimed does not even report the unchanged
  // value.
  EXPECT_TRUE(floors_.told.empty());
}

TEST_F(WidgetTest, TheLightningStripLaysItsNodesInTheirSlicesBetweenTheEnds) {
  useOwnResources();
  engine::test::TempFolder pictures;
  const std::string file = pictures.file("bolt.png");
  engine::test::writePicture(file, engine::test::solid(16, 8, engine::test::kWhite));
  constexpr int kNodes = 5;
  constexpr float kHalfWidth = 6, kJitter = 4, kTextureLength = 3;
  SLighting* bolt = SLighting::create(file, engine::Point(0, 0), engine::Point(100, 0), kHalfWidth, 0.1f,
                                      kNodes, kJitter, kTextureLength);
  ASSERT_NE(bolt, nullptr);
  scene()->addChild(bolt);
  step();
  // A copy, because the strip rewrites its vertices later and the last check compares the two
  // states.
  const std::vector<engine::Vertex> first = bolt->vertices();
  // Two vertices, upper and lower, for each of the five nodes and the two ends: 7 pairs, 14 in
  // all.
  ASSERT_EQ(first.size(), size_t(kNodes + 2) * 2);
  EXPECT_EQ(first.front().x, 0);
  EXPECT_EQ(first.back().x, 100);
  EXPECT_EQ(first.back().u, kTextureLength);
  for (int i = 0; i < kNodes; ++i) {
    // Pair 0 is the fixed start, so node i sits at 2i + 2 and 2i + 3. The line is 100 long and has
    // five nodes, so each slice is 20 wide and node 2 lies from 40 up to 60. Separate slices keep
    // the nodes in order along the line.
    const engine::Vertex& upper = first[2 * i + 2];
    const engine::Vertex& lower = first[2 * i + 3];
    // Along the line inside the i-th fifth; across it, the strip's width apart around the shift.
    EXPECT_GE(upper.x, 20.0f * i);
    EXPECT_LT(upper.x, 20.0f * (i + 1));
    EXPECT_FLOAT_EQ(upper.x, lower.x);
    EXPECT_NEAR(upper.y - lower.y, 2 * kHalfWidth, 1e-4);
    // The middle of a pair is the node's shift across the line, which may reach 4 to either side.
    EXPECT_LE(std::abs((upper.y + lower.y) / 2), kJitter);
    // The texture follows the real position and not the node's number: a node at x 50 gets u 1.5.
    EXPECT_NEAR(upper.u, upper.x / 100 * kTextureLength, 1e-4);
  }
  // Re-jittered once the interval has passed.
  runFor(0.2f);
  // Vertex 2 belongs to the first free node. The ends would prove nothing, as they do not move.
  EXPECT_NE(bolt->vertices()[2].x, first[2].x);
}

}  // namespace
}  // namespace kz::test
