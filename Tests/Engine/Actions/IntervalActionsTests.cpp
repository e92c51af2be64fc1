// Each kind of interval and instant action: where it takes its node half-way through and at the end.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Actions/AppearanceActions.h"
#include "Engine/Actions/InstantActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/ProgressActions.h"
#include "Engine/Actions/ProgressTarget.h"
#include "Engine/Actions/TransformActions.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace engine {
namespace {

// A node with a percentage, as a progress bar has.
class Gauge : public Node, public ProgressTarget {
 public:
  static Gauge* create() { return createAutoreleased<Gauge>(); }
  void setPercentage(float percentage) override { percentage_ = percentage; }
  float getPercentage() const override { return percentage_; }

 private:
  float percentage_ = 0;
};

// The state of a node that the actions change, read back as numbers.
struct Look {
  // lookOf fills these by position, so the order here and in its braces must change together.
  float x, y, scaleX, scaleY, rotation, opacity, r, g, b, percentage;
};

// Works for any node: the cast gives null for one that is not a Gauge, and its percentage then
// reads as 0. The byte values are converted explicitly because braces do not accept a narrowing
// conversion to float.
Look lookOf(Node* node) {
  const auto* gauge = dynamic_cast<Gauge*>(node);
  const Color3B& color = node->getColor();
  return {node->getPositionX(), node->getPositionY(),
          node->getScaleX(),    node->getScaleY(),
          node->getRotation(),  float(node->getOpacity()),
          float(color.r),       float(color.g),
          float(color.b),       gauge ? gauge->getPercentage() : 0};
}

constexpr float kTolerance = 0.01f;
constexpr float kChannelTolerance = 1;  // half-way between two byte values may round either way

// One row of the table. The action comes from a function so that it is created inside the running
// test, not while the table is built at program start. setUp runs before the action does, so the
// action starts from the state it leaves.
struct KindCase {
  const char* name;
  std::function<void(Node*)> setUp;
  std::function<Action*()> make;  // every one lasts one second
  std::function<float(const Look&)> read;
  float halfWay;
  float end;
  // Widens the half-way check alone; the end is compared with kTolerance in each case.
  float tolerance = kTolerance;
};

void placeAt(Node* node, float x, float y) { node->setPosition(x, y); }

// Some half-way values need working out. Two jumps in one second have the node landed at 0.5 s, so
// its y is 5 + 10 / 2 = 10 with no height added. Turning from 350 to 10 goes 20 degrees forward
// through 360 and ends as 10, not 370; turning from 0 to 270 goes 90 degrees back through -45 and
// ends as 270. The plain fades take no notice of the opacity of 100 set before them and run
// between 0 and 255.
const KindCase kKinds[] = {
    {"moveToX", [](Node* n) { placeAt(n, 10, 10); }, [] { return MoveTo::create(1, Point(70, 30)); },
     [](const Look& l) { return l.x; }, 40, 70},
    {"moveToY", [](Node* n) { placeAt(n, 10, 10); }, [] { return MoveTo::create(1, Point(70, 30)); },
     [](const Look& l) { return l.y; }, 20, 30},
    {"moveBy", [](Node* n) { placeAt(n, 10, 10); }, [] { return MoveBy::create(1, Point(60, -20)); },
     [](const Look& l) { return l.y; }, 0, -10},
    {"jumpToPeaksHalfWay", [](Node* n) { placeAt(n, 0, 0); },
     [] { return JumpTo::create(1, Point(100, 0), 15, 1); }, [](const Look& l) { return l.y; }, 15, 0},
    {"jumpToLands", [](Node* n) { placeAt(n, 0, 0); }, [] { return JumpTo::create(1, Point(100, 0), 15, 1); },
     [](const Look& l) { return l.x; }, 50, 100},
    {"jumpByTwiceIsDownHalfWay", [](Node* n) { placeAt(n, 10, 5); },
     [] { return JumpBy::create(1, Point(100, 10), 20, 2); }, [](const Look& l) { return l.y; }, 10, 15},
    {"bezierTo", [](Node* n) { placeAt(n, 0, 0); },
     [] {
       // The first point is the end and the other two are the controls. Half-way, the controls
       // weigh 3/8 each and the end 1/8, so y is 37.5 + 37.5 + 0 = 75, and it finishes at 0.
       return BezierTo::create(1, {Point(100, 0), Point(0, 100), Point(100, 100)});
     },
     [](const Look& l) { return l.y; }, 75, 0},
    {"bezierBy", [](Node* n) { placeAt(n, 10, 10); },
     [] {
       // The same curve, taken relative to the start at 10: half-way x is 10 + 0 + 37.5 + 12.5 =
       // 60, and the end is 10 + 100 = 110.
       return BezierBy::create(1, {Point(100, 0), Point(0, 100), Point(100, 100)});
     },
     [](const Look& l) { return l.x; }, 60, 110},
    {"scaleToNegative", [](Node*) {}, [] { return ScaleTo::create(1, -1); },
     [](const Look& l) { return l.scaleX; }, 0, -1},
    {"scaleToEachAxis", [](Node*) {}, [] { return ScaleTo::create(1, 2, 0.5f); },
     [](const Look& l) { return l.scaleY; }, 0.75f, 0.5f},
    {"scaleBy", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 0.5f); },
     [](const Look& l) { return l.scaleX; }, 1.5f, 1},
    {"rotateToTheShortWay", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
     [](const Look& l) { return l.rotation; }, 360, 10},
    {"rotateToBackwards", [](Node*) {}, [] { return RotateTo::create(1, 270); },
     [](const Look& l) { return l.rotation; }, -45, 270},
    {"rotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, -90); },
     [](const Look& l) { return l.rotation; }, -15, -60},
    {"fadeInFromNothing", [](Node* n) { n->setOpacity(100); }, [] { return FadeIn::create(1); },
     [](const Look& l) { return l.opacity; }, 127.5f, 255, kChannelTolerance},
    {"fadeOutFromFull", [](Node* n) { n->setOpacity(100); }, [] { return FadeOut::create(1); },
     [](const Look& l) { return l.opacity; }, 127.5f, 0, kChannelTolerance},
    {"fadeTo", [](Node* n) { n->setOpacity(200); }, [] { return FadeTo::create(1, 100); },
     [](const Look& l) { return l.opacity; }, 150, 100},
    {"tintTo", [](Node*) {}, [] { return TintTo::create(1, 0, 128, 255); }, [](const Look& l) { return l.g; },
     191.5f, 128, kChannelTolerance},
    {"tintByStaysInRange",
     [](Node* n) {
       // Green would reach 100 + 200 = 300, so the goal is held at 255. The way there is measured
       // to that held goal: half-way is (100 + 255) / 2 = 177.5, not 200.
       n->setColor(Color3B{100, 100, 100});
     },
     [] { return TintBy::create(1, -50, 200, 0); }, [](const Look& l) { return l.g; }, 177.5f, 255,
     kChannelTolerance},
    {"progressTo", [](Node* n) { dynamic_cast<Gauge*>(n)->setPercentage(20); },
     [] { return ProgressTo::create(1, 100); }, [](const Look& l) { return l.percentage; }, 60, 100},
    {"progressFromTo", [](Node*) {}, [] { return ProgressFromTo::create(1, 100, 0); },
     [](const Look& l) { return l.percentage; }, 50, 0},
};

// The parameter comes through WithParamInterface because EngineTest already brings the test base
// class; TestWithParam would bring it a second time.
class KindTest : public test::EngineTest, public testing::WithParamInterface<KindCase> {};

TEST_P(KindTest, HalfWayAndAtTheEnd) {
  const KindCase& c = GetParam();
  // A Gauge serves the whole table, since the progress rows need a percentage and the others
  // ignore it.
  Node* node = Gauge::create();
  scene()->addChild(node);
  c.setUp(node);
  node->runAction(c.make());
  // One step to start the action at zero, then 30 of 1/60 s: half of its one second.
  step(1 + 30);
  EXPECT_NEAR(c.read(lookOf(node)), c.halfWay, c.tolerance);
  step(30);
  EXPECT_NEAR(c.read(lookOf(node)), c.end, kTolerance);
  // A finished action must also leave the node, not just stop changing it.
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class ActionKindTest : public test::EngineTest {};

TEST_F(ActionKindTest, ProgressOnANodeWithoutAPercentageIsAnAssertion) {
  Node* node = Node::create();
  scene()->addChild(node);
  // In place before the action is run, so that a message from its start or from a later step is
  // caught alike.
  test::ExpectLogged refused("shows no percentage");
  node->runAction(ProgressTo::create(1, 100));
  step(61);
}

TEST_F(ActionKindTest, BlinkHidesAndShowsAndEndsAsItStarted) {
  struct Case {
    bool visibleBefore;
  };
  // Both starting states are tried because the end must give back the state found, while the
  // hidden and shown phases in between are the same for both.
  for (const Case c : {Case{true}, Case{false}}) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->setVisible(c.visibleBefore);
    node->runAction(Blink::create(1, 2));
    // Two blinks in one second last half a second each, hidden for the first quarter and shown for
    // the second.
    step(1 + 6);  // a tenth of a second: the first half of the first blink
    EXPECT_FALSE(node->isVisible());
    step(12);  // three tenths: its second half
    EXPECT_TRUE(node->isVisible());
    // With the 1 + 6 + 12 steps before, this makes 61: the starting step and the full second.
    step(42);
    EXPECT_EQ(node->isVisible(), c.visibleBefore);
  }
}

TEST_F(ActionKindTest, RemoveSelfCleansUpUnlessToldNotTo) {
  for (const bool cleanup : {true, false}) {
    // The reference keeps the node alive once its parent has let go of it, so it can still be
    // examined.
    const Ref<Node> node = Node::create();
    scene()->addChild(node);
    node->runAction(MoveBy::create(10, Point(1, 0)));
    node->runAction(RemoveSelf::create(cleanup));
    step();
    EXPECT_EQ(node->getParent(), nullptr);
    // With cleanup the ten-second move is stopped along with the removal. Without it the move
    // stays on the node, and the finished RemoveSelf is no longer counted.
    EXPECT_EQ(node->numberOfRunningActions(), cleanup ? 0u : 1u);
    // Ends the move that the pass without cleanup leaves on the node.
    node->stopAllActions();
  }
}

struct InstantCase {
  const char* name;
  bool visibleBefore;
  std::function<Action*()> make;
  // Must be false for the state set up and true after the action, which is why visibleBefore is
  // the opposite of what show, hide and toggle lead to.
  std::function<bool(Node*)> holds;
};

const InstantCase kInstants[] = {
    {"show", false, [] { return Show::create(); }, [](Node* n) { return n->isVisible(); }},
    {"hide", true, [] { return Hide::create(); }, [](Node* n) { return !n->isVisible(); }},
    {"toggle", false, [] { return ToggleVisibility::create(); }, [](Node* n) { return n->isVisible(); }},
    {"place", true, [] { return Place::create(Point(37, 300)); },
     [](Node* n) { return n->getPosition() == Point(37, 300); }},
    {"removeSelf", true, [] { return RemoveSelf::create(); },
     [](Node* n) { return n->getParent() == nullptr; }},
};

class InstantTest : public test::EngineTest, public testing::WithParamInterface<InstantCase> {};

TEST_P(InstantTest, HappensOnTheFirstStep) {
  const InstantCase& c = GetParam();
  // Held by a reference because the removeSelf row takes the node from its parent, and the
  // condition is read after that.
  const Ref<Node> node = Node::create();
  scene()->addChild(node);
  node->setVisible(c.visibleBefore);
  node->runAction(c.make());
  // Shows that running the action changes nothing until a step is made, and that the row does not
  // hold from the outset.
  EXPECT_FALSE(c.holds(node));
  step();
  EXPECT_TRUE(c.holds(node));
}

INSTANTIATE_TEST_SUITE_P(Kinds, InstantTest, testing::ValuesIn(kInstants),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
