// The parabolic and ballistic moves: where the node is at given progress, and where it ends.

#include <gtest/gtest.h>

#include "Classes/Config/KZConfig.h"
#include "Classes/Utils/CCMoveParabola.h"
#include "Classes/Utils/CCMoveParabolaPhxTo.h"
#include "Classes/Utils/CCMoveParabolaTo.h"
#include "Engine/Scene/Node.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

using engine::Point;
using engine::Ref;

class ParabolaTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node = engine::Node::create();
    scene()->addChild(node);
  }
  void expectAt(float x, float y) {
    EXPECT_NEAR(node->getPositionX(), x, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), y, 1e-3f);
  }
  Ref<engine::Node> node;
};

TEST_F(ParabolaTest, ThrowPeaksItsHeightAboveTheStartHalfwayAcross) {
  node->setPosition(0, 675);
  Ref<CCMoveParabolaTo> move = CCMoveParabolaTo::create(0.25f, Point(150, 0), 150);
  move->startWithTarget(node);
  move->update(0.5f);
  expectAt(75, 825);
  move->update(1);
  expectAt(150, 0);
  move->update(0);
  expectAt(0, 675);

  // Height 0: still through both ends, and back at the start's height halfway across.
  node->setPosition(100, 300);
  Ref<CCMoveParabolaTo> flat = CCMoveParabolaTo::create(1, Point(-100, 500), 0);
  flat->startWithTarget(node);
  flat->update(0.5f);
  expectAt(0, 300);
  flat->update(1);
  expectAt(-100, 500);
}

TEST_F(ParabolaTest, ThrowHeightComesFromTheTuningRecord) {
  const GameConfig tuning = KZConfig::gameConfig;
  for (const float height : {150.0f, 40.0f}) {  // the built-in value, then one the configuration file set
    KZConfig::gameConfig.ThrowHigh = height;
    node->setPosition(0, 0);
    Ref<CCMoveParabolaTo> move = CCMoveParabolaTo::create(1, Point(100, 0));
    move->startWithTarget(node);
    move->update(0.5f);
    expectAt(50, height);
  }
  KZConfig::gameConfig = tuning;
}

TEST_F(ParabolaTest, ThrowRunsToItsTargetAsAnAction) {
  node->setPosition(0, 675);
  node->runAction(CCMoveParabolaTo::create(0.25f, Point(150, 0), 150));
  runFor(0.25f);
  step();
  expectAt(150, 0);
}

TEST_F(ParabolaTest, BaseMoveKeepsItsHeightAndReverses) {
  node->setPosition(10, 20);
  Ref<CCMoveParabola> move = CCMoveParabola::create(2, Point(5, 0));
  move->startWithTarget(node);
  move->update(0.5f);
  expectAt(15, 20);
  Ref<engine::Action> back = move->reverse();
  back->startWithTarget(node);
  back->update(1);
  expectAt(5, 20);
}

TEST_F(ParabolaTest, BallisticMoveLandsOnItsTarget) {
  node->setPosition(0, 0);
  node->runAction(CCMoveParabolaPhxTo::create(1, Point(100, 0)));
  runFor(0.5f);
  step();             // the first step only marks the start, so the half-way point is one frame later
  expectAt(50, 125);  // vy = 500 under gravity -1000
  runFor(0.6f);
  expectAt(100, 0);  // stopped exactly on the target

  // With a height h, the flight peaks at h / 4.
  node->setPosition(0, 0);
  node->runAction(CCMoveParabolaPhxTo::create(1, Point(100, 0), 200));
  runFor(0.5f);
  step();
  expectAt(50, 50);
}

}  // namespace
}  // namespace kz
