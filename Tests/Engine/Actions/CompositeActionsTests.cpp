// Actions made of actions: children driven by progress, every callback run even over a long frame, and the
// shapes the game builds (moves followed by calls, parallel jolts, endless shakes).

#include <memory>

#include <gtest/gtest.h>

#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Tests/Engine/Actions/Recorder.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/Journal.h"

namespace engine {
namespace {

using test::Journal;
using test::ProbeNode;

class CompositeActionsTest : public test::EngineTest {
 protected:
  // The base class goes first, since scene() is needed here. The scene keeps the tile alive, so a
  // plain pointer to it is enough.
  void SetUp() override {
    EngineTest::SetUp();
    tile = ProbeNode::create(journal, "tile");
    scene()->addChild(tile);
  }
  // Makes a new action each time, so one sequence can hold several. Each run adds "tile called" to
  // the journal.
  CallFuncN* call() { return CallFuncN::create(tile, &ProbeNode::called); }
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  ProbeNode* tile = nullptr;
};

TEST_F(CompositeActionsTest, SequenceDrivesItsChildrenByProgressNeverByTheirStep) {
  const Ref<Recorder> first = Recorder::create(0.5f);
  const Ref<Recorder> second = Recorder::create(0.5f);
  tile->runAction(Sequence::create({first, second}));
  // The first step only starts the action at elapsed 0. The other 15 frames are 0.25 s, half of
  // the first child's 0.5 s.
  step(1 + 15);
  EXPECT_EQ(first->steps + second->steps, 0);
  ASSERT_FALSE(first->updates.empty());
  EXPECT_EQ(first->updates.front(), 0);
  EXPECT_NEAR(first->updates.back(), 0.5f, 1e-4);
  EXPECT_TRUE(second->updates.empty());
  // Brings the total to 60 frames, or 1 s, where the second child ends too.
  step(45);
  EXPECT_EQ(first->updates.back(), 1);
  EXPECT_EQ(first->stops, 1);
  EXPECT_EQ(second->updates.back(), 1);
  EXPECT_EQ(second->stops, 1);
  EXPECT_EQ(first->starts + second->starts, 2);
}

TEST_F(CompositeActionsTest, LongFrameRunsEveryCallbackInOrder) {
  const Ref<Recorder> a = Recorder::create(0.1f);
  const Ref<Recorder> b = Recorder::create(0.1f);
  tile->runAction(Sequence::create({a, call(), b, call()}));
  step();
  // A single frame of 5 s passes the whole 0.2 s sequence, so children that were never seen midway
  // must still be finished and both calls made.
  director().stepFrame(5);
  EXPECT_EQ(a->updates.back(), 1);
  EXPECT_EQ(b->updates.back(), 1);
  EXPECT_EQ(journal->count("tile called"), 2u);
  EXPECT_EQ(tile->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, CallAtTheEndWaitsForTheEnd) {
  tile->runAction(Sequence::create({MoveTo::create(0.2f, Point(75, 0)), call()}));
  // Twelve steps are only 11 frames of time, about 0.18 s, because the first one counts as 0. The
  // thirteenth reaches 0.2 s.
  step(12);
  EXPECT_EQ(journal->count("tile called"), 0u);
  step();
  EXPECT_EQ(journal->count("tile called"), 1u);
  EXPECT_EQ(tile->getPositionX(), 75);
}

TEST_F(CompositeActionsTest, CallAtTheStartRunsOnTheFirstStep) {
  tile->runAction(Sequence::create({call(), MoveTo::create(1, Point(75, 0))}));
  step();
  EXPECT_EQ(journal->count("tile called"), 1u);
}

TEST_F(CompositeActionsTest, DelayWaitsBeforeTheNextStep) {
  // A tile appearing: a short wait, then a scale to 1 with an in-out ease of rate 2, then its notice.
  tile->setScale(0);
  tile->runAction(
      Sequence::create({DelayTime::create(0.2f), EaseInOut::create(ScaleTo::create(0.4f, 1), 2), call()}));
  // The 12 frames use up the delay of 0.2 s exactly, so the scale has not moved yet.
  step(1 + 12);
  EXPECT_EQ(tile->getScale(), 0);
  // Another 0.1 s is a quarter of the scaling. Easing in at rate 2 gives 0.5 * (2 * 0.25)^2 =
  // 0.125.
  step(6);
  EXPECT_NEAR(tile->getScale(), 0.125f, 1e-3);
  // The last 0.3 s end the scaling and with it the sequence, so the call comes in the same step.
  step(18);
  EXPECT_EQ(tile->getScale(), 1);
  EXPECT_EQ(journal->count("tile called"), 1u);
}

TEST_F(CompositeActionsTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
  // A combo projectile: a move followed by its call, and at the same time a scale.
  auto* move = Sequence::create({MoveTo::create(0.4f, Point(200, 400)), call()});
  auto* spawn = Spawn::create({move, ScaleTo::create(0.2f, 1.5f)});
  EXPECT_FLOAT_EQ(spawn->getDuration(), 0.4f);
  tile->runAction(spawn);
  // At 0.2 s the scale is done while the move is halfway, at 100 of 200.
  step(1 + 12);
  EXPECT_NEAR(tile->getScale(), 1.5f, 1e-4);
  EXPECT_NEAR(tile->getPositionX(), 100, 0.01);
  step(12);
  EXPECT_EQ(journal->count("tile called"), 1u);
  EXPECT_EQ(tile->getPosition(), Point(200, 400));
  EXPECT_EQ(tile->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
  // Each pass starts from where the one before ended, so three moves by 10 add up to 30.
  auto* bounce = Repeat::create(Sequence::create({MoveBy::create(0.1f, Point(10, 0)), call()}), 3);
  EXPECT_NEAR(bounce->getDuration(), 0.3f, 1e-6);
  tile->runAction(bounce);
  step(1 + 18);
  EXPECT_EQ(journal->count("tile called"), 3u);
  EXPECT_NEAR(tile->getPositionX(), 30, 0.01);
  EXPECT_EQ(tile->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, RepeatForeverShakesUntilStopped) {
  // A matched tile's shake: three short moves about its cell, over and over.
  const Point cell(75, 75);
  tile->setPosition(cell);
  auto* shake =
      Sequence::create({MoveTo::create(0.05f, cell + Point(3, 0)), MoveTo::create(0.05f, cell - Point(3, 0)),
                        MoveTo::create(0.05f, cell), call()});
  // runAction returns the action it was given, so the tag lands on the endless action and not on
  // the sequence inside it.
  tile->runAction(RepeatForever::create(shake))->setTag(5);
  // A pass takes 0.15 s, so 1.5 s hold ten at most. The last may fall just past the end, hence the
  // range below.
  runFor(1.5f);
  const size_t passes = journal->count("tile called");
  EXPECT_GE(passes, 9u);
  EXPECT_LE(passes, 10u);
  tile->stopActionByTag(5);
  // Stopping may leave the tile off its cell: nothing moves it back.
  const Point left = tile->getPosition();
  step(30);
  EXPECT_EQ(tile->getPosition(), left);
  EXPECT_EQ(journal->count("tile called"), passes);
}

TEST_F(CompositeActionsTest, RepeatForeverCarriesTheTimePastTheEndOfAPass) {
  tile->runAction(RepeatForever::create(RotateBy::create(1, 360)));
  step();
  // The pass ends after 1 s and the remaining 0.25 s go into the next one: 360 + 90 = 450.
  director().stepFrame(1.25f);
  EXPECT_NEAR(tile->getRotation(), 450, 0.01);
}

TEST_F(CompositeActionsTest, SpeedChangesThePace) {
  auto* fast = Speed::create(MoveBy::create(1, Point(60, 0)), 2);
  tile->runAction(fast);
  // At double speed 0.25 s count as 0.5 s, half of the way.
  step(1 + 15);
  EXPECT_NEAR(tile->getPositionX(), 30, 0.01);
  // The new speed applies to the time still to come. The next 0.5 s count as 0.25 s and add 15 to
  // the 30 already covered.
  fast->setSpeed(0.5f);
  step(30);
  EXPECT_NEAR(tile->getPositionX(), 45, 0.01);
}

TEST_F(CompositeActionsTest, TargetedActionActsOnItsOwnNode) {
  ProbeNode* other = ProbeNode::create(journal, "other");
  scene()->addChild(other);
  // The sequence runs on the tile, but its first child moves the other node. The tile waits for
  // that child as for any other.
  tile->runAction(Sequence::create({TargetedAction::create(other, MoveTo::create(0.1f, Point(0, 50))),
                                    MoveTo::create(0.1f, Point(50, 0))}));
  step(1 + 6);
  EXPECT_NEAR(other->getPositionY(), 50, 0.01);
  EXPECT_NEAR(tile->getPositionX(), 0, 0.01);
  step(6);
  // The y of 0 shows that the first move never touched the tile.
  EXPECT_EQ(tile->getPosition(), Point(50, 0));
}

TEST_F(CompositeActionsTest, NullChildIsRefused) {
  test::ExpectLogged refused("an action is null");
  // One null refuses the whole composite, even after a valid child, so the caller gets null and
  // not a shorter sequence.
  EXPECT_EQ(Sequence::create({MoveTo::create(1, Point()), nullptr}), nullptr);
  EXPECT_EQ(Spawn::create({nullptr}), nullptr);
}

}  // namespace
}  // namespace engine
