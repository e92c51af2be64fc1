// The easing curves (their ends and a known point of each) and an ease reshaping the action it wraps.

#include <string>

#include <gtest/gtest.h>

#include "Engine/Actions/Ease.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace engine {
namespace {

struct CurveCase {
  const char* name;
  float (*curve)(float, float);
  // Passed as the second argument of the curve: the power 2 in the first four rows, 0.3 in the
  // elastic ones and 0 in the rest.
  float parameter;
  float at;
  float expected;
};

// The points follow from the formulas: "in" gives 0.5^2 = 0.25, "out" gives 0.5^(1/2) = 0.70711,
// and "inOut" at 0.75 gives 1 - (2 * 0.25)^2 / 2 = 0.875. Values below 0 or above 1 are meant, as
// the back and elastic curves leave the range between their ends.
const CurveCase kCurves[] = {
    {"in", curves::in, 2, 0.5f, 0.25f},
    {"out", curves::out, 2, 0.5f, 0.70711f},
    {"inOutFirstHalf", curves::inOut, 2, 0.25f, 0.125f},
    {"inOutSecondHalf", curves::inOut, 2, 0.75f, 0.875f},
    {"sineIn", curves::sineIn, 0, 0.5f, 0.29289f},
    {"sineOut", curves::sineOut, 0, 0.5f, 0.70711f},
    {"sineInOut", curves::sineInOut, 0, 0.25f, 0.14645f},
    {"exponentialIn", curves::exponentialIn, 0, 0.5f, 0.03125f},
    {"exponentialOut", curves::exponentialOut, 0, 0.5f, 0.96875f},
    {"exponentialInOut", curves::exponentialInOut, 0, 0.25f, 0.015625f},
    {"backInDipsFirst", curves::backIn, 0, 0.5f, -0.08770f},
    {"backOutOvershoots", curves::backOut, 0, 0.5f, 1.08770f},
    {"backInOut", curves::backInOut, 0, 0.5f, 0.5f},
    {"elasticIn", curves::elasticIn, 0.3f, 0.5f, -0.015625f},
    {"elasticOutOvershoots", curves::elasticOut, 0.3f, 0.5f, 1.015625f},
    {"elasticInOut", curves::elasticInOut, 0.3f, 0.5f, 0.5f},
    {"bounceOut", curves::bounceOut, 0, 0.5f, 0.765625f},
    {"bounceIn", curves::bounceIn, 0, 0.5f, 0.234375f},
    {"bounceInOut", curves::bounceInOut, 0, 0.25f, 0.1171875f},
};

class CurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, StartsAtZeroEndsAtOneAndPassesItsPoint) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(c.curve(0, c.parameter), 0, 1e-5);
  EXPECT_NEAR(c.curve(1, c.parameter), 1, 1e-5);
  // Looser than at the ends, because the table holds values rounded to five decimals.
  EXPECT_NEAR(c.curve(c.at, c.parameter), c.expected, 1e-4);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Curves, CurveTest, testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

class EaseTest : public test::EngineTest {};

TEST_F(EaseTest, EaseReshapesTheProgressOfItsAction) {
  // A tile appearing: scale to 1 in 0.4 s with an in-out ease of rate 2.
  Node* tile = Node::create();
  scene()->addChild(tile);
  tile->setScale(0);
  tile->runAction(EaseInOut::create(ScaleTo::create(0.4f, 1), 2));
  // The first step starts the action at zero progress. Six more at 1/60 s make 0.1 s of 0.4, a
  // progress of 0.25, which the ease turns into (2 * 0.25)^2 / 2 = 0.125.
  step(1 + 6);
  EXPECT_NEAR(tile->getScale(), 0.125f, 1e-4);
  step(18);
  EXPECT_NEAR(tile->getScale(), 1, 1e-6);
  EXPECT_EQ(tile->numberOfRunningActions(), 0u);
}

TEST_F(EaseTest, DefaultRateAndParameterlessKinds) {
  Node* tile = Node::create();
  scene()->addChild(tile);
  tile->runAction(EaseIn::create(MoveTo::create(1, Point(100, 0))));
  Node* popup = Node::create();
  scene()->addChild(popup);
  popup->runAction(EaseBackOut::create(MoveTo::create(1, Point(0, 100))));
  step(1 + 30);
  // Half-way, 25 of 100 is 0.5^2, so the rate left out counts as 2.
  EXPECT_NEAR(tile->getPositionX(), 25, 0.01);
  // Back-out is at about 1.088 half-way, so the popup is past its goal before it settles.
  EXPECT_GT(popup->getPositionY(), 100);
}

}  // namespace
}  // namespace engine
