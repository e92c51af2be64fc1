// Running actions: when they start and finish, tags side by side, stopping from callbacks, and the lifetime
// of nodes and actions.

#include <memory>

#include <gtest/gtest.h>

#include "Engine/Actions/ActionManager.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Actions/TransformActions.h"
#include "Tests/Engine/Actions/Recorder.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/Journal.h"

namespace engine {
namespace {

using test::Journal;
using test::ProbeNode;

class ActionManagerTest : public test::EngineTest {
 protected:
  ProbeNode* probe(const std::string& name) {
    ProbeNode* node = ProbeNode::create(journal, name);
    scene()->addChild(node);
    return node;
  }
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ActionManagerTest, FirstStepHasElapsedZeroAndStartReadsTheNodeThen) {
  ProbeNode* tile = probe("tile");
  tile->setPosition(10, 0);
  const Ref<Recorder> recorder = Recorder::create(0.5f);
  tile->runAction(recorder);
  tile->runAction(MoveTo::create(0.5f, Point(40, 0)));
  tile->setPosition(100, 0);  // after the start: the move already took (10, 0) as its origin
  step();
  EXPECT_EQ(recorder->updates, std::vector<float>{0});
  EXPECT_EQ(tile->getPositionX(), 10);
  step(15);
  EXPECT_NEAR(tile->getPositionX(), 25, 0.01);
  step(15);
  EXPECT_NEAR(tile->getPositionX(), 40, 0.01);
  EXPECT_EQ(recorder->updates.back(), 1);
  EXPECT_EQ(tile->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ZeroLengthActionEndsOnTheNextTickNeverInsideRun) {
  ProbeNode* tile = probe("tile");
  tile->runAction(MoveTo::create(0, Point(75, 150)));
  tile->runAction(
      Sequence::create({MoveTo::create(0, Point(75, 150)), CallFuncN::create(tile, &ProbeNode::called)}));
  EXPECT_EQ(tile->getPosition(), Point());
  EXPECT_EQ(journal->count("tile called"), 0u);
  EXPECT_EQ(tile->numberOfRunningActions(), 2u);
  step();
  EXPECT_EQ(tile->getPosition(), Point(75, 150));
  EXPECT_EQ(journal->count("tile called"), 1u);
  EXPECT_EQ(tile->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TaggedAndUntaggedActionsRunSideBySide) {
  constexpr int kMove = 1, kShake = 5, kDisappear = 6;
  ProbeNode* tile = probe("tile");
  auto tagged = [&](Action* action, int tag) {
    action->setTag(tag);
    return tile->runAction(action);
  };
  Action* move = tagged(MoveBy::create(1, Point(60, 0)), kMove);
  Action* shake = tagged(RepeatForever::create(RotateBy::create(0.1f, 10)), kShake);
  Action* disappear = tagged(ScaleTo::create(1, 0.5f), kDisappear);
  tile->runAction(Recorder::create(1));
  step(31);
  EXPECT_EQ(tile->numberOfRunningActions(), 4u);
  EXPECT_EQ(tile->getActionByTag(kShake), shake);
  EXPECT_EQ(tile->getActionByTag(kMove), move);
  EXPECT_EQ(tile->getActionByTag(kDisappear), disappear);
  EXPECT_EQ(tile->getActionByTag(Action::kInvalidTag), nullptr);

  tile->stopActionByTag(kShake);
  EXPECT_EQ(tile->getActionByTag(kShake), nullptr);
  const float rotation = tile->getRotation();
  step(30);
  EXPECT_EQ(tile->getRotation(), rotation);  // the shake left it where it was
  EXPECT_NEAR(tile->getPositionX(), 60, 0.01);
  EXPECT_NEAR(tile->getScale(), 0.5f, 1e-4);
}

TEST_F(ActionManagerTest, StoppingASequenceByTagSkipsItsCallback) {
  ProbeNode* tile = probe("tile");
  Action* move =
      Sequence::create({MoveTo::create(0.2f, Point(75, 0)), CallFuncN::create(tile, &ProbeNode::called)});
  move->setTag(1);
  tile->runAction(move);
  step(6);
  tile->stopActionByTag(1);
  step(30);
  EXPECT_EQ(journal->count("tile called"), 0u);
  EXPECT_LT(tile->getPositionX(), 75);
}

// Writes into the journal from a callback, then does what the test asks to its own action and node.
class Reentrant : public ProbeNode {
 public:
  static Reentrant* create(std::shared_ptr<Journal> journal) {
    return createAutoreleased<Reentrant>(std::move(journal), std::string("tile"));
  }
  void done(Node* node) {
    called(node);
    if (then) then(this);
  }
  std::function<void(Reentrant*)> then;
};

struct ReentryCase {
  const char* name;
  std::function<void(Reentrant*)> then;
  size_t calls;
  size_t actionsAfter;
  bool stillInScene;
};

class ReentryTest : public ActionManagerTest, public testing::WithParamInterface<ReentryCase> {};

TEST_P(ReentryTest, CallbackMayStopReplaceOrRemoveItsOwnActionAndNode) {
  const ReentryCase& c = GetParam();
  const Ref<Reentrant> tile = Reentrant::create(journal);
  scene()->addChild(tile);
  tile->then = c.then;
  Action* sequence =
      Sequence::create({MoveBy::create(0.1f, Point(10, 0)), CallFuncN::create(tile, &Reentrant::done),
                        CallFuncN::create(tile, &ProbeNode::called)});
  sequence->setTag(1);
  tile->runAction(sequence);
  tile->runAction(MoveBy::create(1, Point(0, 10)));
  step(10);
  EXPECT_EQ(journal->count("tile called"), c.calls);
  EXPECT_EQ(tile->numberOfRunningActions(), c.actionsAfter);
  EXPECT_EQ(tile->getParent() == scene(), c.stillInScene);
  step(60);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReentryTest,
    testing::Values(ReentryCase{"nothing", nullptr, 2, 1, true},
                    ReentryCase{"stopOwn", [](Reentrant* node) { node->stopActionByTag(1); }, 1, 1, true},
                    ReentryCase{"stopAll", [](Reentrant* node) { node->stopAllActions(); }, 1, 0, true},
                    ReentryCase{"replace",
                                [](Reentrant* node) {
                                  node->stopActionByTag(1);
                                  node->runAction(MoveBy::create(1, Point(5, 0)))->setTag(1);
                                },
                                1, 2, true},
                    ReentryCase{"removeNode", [](Reentrant* node) { node->removeFromParent(); }, 1, 0,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same with the node's only action: its step still holds both until it returns, and lets go then.
TEST_F(ActionManagerTest, ALoneActionThatRemovesItsNodeKeepsBothUntilItsStepEnds) {
  Reentrant* tile = Reentrant::create(journal);
  scene()->addChild(tile);
  size_t destroyedInside = 99;
  tile->then = [&](Reentrant* node) {
    node->removeFromParent();
    destroyedInside = journal->count("tile destroyed");
  };
  tile->runAction(Sequence::create(
      {CallFuncN::create(tile, &Reentrant::done), CallFuncN::create(tile, &ProbeNode::called)}));
  step();
  EXPECT_EQ(destroyedInside, 0u);
  EXPECT_EQ(journal->count("tile called"), 1u);
  EXPECT_EQ(journal->count("tile destroyed"), 1u);
}

TEST_F(ActionManagerTest, NodeIsHeldWhileItHasActionsAndActionsWhileTheyRun) {
  bool actionGone = false;
  auto* recorder = Recorder::create(0.1f, &actionGone);
  ProbeNode* tile = probe("tile");
  tile->runAction(recorder);
  tile->removeFromParentAndCleanup(false);  // the action manager now holds the node alone (with the pool)
  step();
  EXPECT_EQ(journal->count("tile destroyed"), 0u);
  EXPECT_FALSE(actionGone);
  scene()->addChild(tile);
  step(10);
  EXPECT_TRUE(actionGone);
  tile->removeFromParent();
  EXPECT_EQ(journal->count("tile destroyed"), 1u);
}

// A node finds its actions through itself: stopping one through the node, or through the manager once the
// node it ran on is gone, stops that action alone and reads nothing of the gone node.
TEST_F(ActionManagerTest, AnActionIsStoppedThroughItsNodeOrAfterItsNodeIsGone) {
  ProbeNode* tile = probe("tile");
  const Ref<Recorder> first = Recorder::create(10);
  const Ref<Recorder> second = Recorder::create(10);
  tile->runAction(first);
  tile->runAction(second);
  tile->stopAction(first);
  EXPECT_EQ(tile->numberOfRunningActions(), 1u);
  step();
  EXPECT_EQ(first->updates.size(), 0u);
  EXPECT_EQ(second->updates.size(), 1u);

  // Held here after it finished on a node that is gone since.
  const Ref<Recorder> finished = Recorder::create(0.1f);
  ProbeNode* gone = probe("gone");
  gone->runAction(finished);
  step(10);
  gone->removeFromParent();
  ASSERT_EQ(journal->count("gone destroyed"), 1u);
  Director::getInstance()->getActionManager()->removeAction(finished);
  tile->stopAction(finished);
  EXPECT_EQ(tile->numberOfRunningActions(), 1u);
  const size_t steps = second->updates.size();
  step();
  EXPECT_EQ(second->updates.size(), steps + 1);
}

// Nodes whose actions a step stops are let go of once the step is over, in the order they got their first
// action; a node that got its first action during the step is let go of at once.
TEST_F(ActionManagerTest, NodesStoppedDuringAStepGoWhenItEndsInTheOrderTheyCame) {
  ProbeNode* first = probe("first");
  ProbeNode* second = probe("second");
  for (ProbeNode* node : {first, second}) {
    node->runAction(Recorder::create(10));
    node->removeFromParentAndCleanup(false);  // its actions, paused, hold it alone
  }
  Reentrant* stopper = Reentrant::create(journal);
  scene()->addChild(stopper);
  size_t destroyedInside = 99, lateInside = 99;
  stopper->then = [&](Reentrant*) {
    second->stopAllActions();
    first->stopAllActions();
    destroyedInside = journal->count("first destroyed") + journal->count("second destroyed");
    auto* late = new ProbeNode();
    late->init(journal, "late");
    late->runAction(Recorder::create(10));
    late->release();  // held by its action alone
    Node::actionManager()->removeAllActionsFromTarget(late);
    lateInside = journal->count("late destroyed");
  };
  step();  // the autorelease pool lets go of the nodes
  stopper->runAction(CallFuncN::create(stopper, &Reentrant::done));
  step();
  EXPECT_EQ(destroyedInside, 0u);
  EXPECT_EQ(lateInside, 1u);
  ASSERT_EQ(journal->count("first destroyed"), 1u);
  ASSERT_EQ(journal->count("second destroyed"), 1u);
  EXPECT_LT(journal->indexOf("first destroyed"), journal->indexOf("second destroyed"));
}

TEST_F(ActionManagerTest, PausedNodeKeepsItsActionsWhereTheyAre) {
  ProbeNode* tile = probe("tile");
  tile->runAction(MoveBy::create(1, Point(60, 0)));
  step(31);
  tile->pauseSchedulerAndActions();
  step(30);
  EXPECT_NEAR(tile->getPositionX(), 30, 0.01);
  tile->resumeSchedulerAndActions();
  step(30);
  EXPECT_NEAR(tile->getPositionX(), 60, 0.01);
}

TEST_F(ActionManagerTest, ActionStartedFromACallbackWaitsForTheNextFrame) {
  Reentrant* tile = Reentrant::create(journal);
  scene()->addChild(tile);
  const Ref<Recorder> follower = Recorder::create(1);
  tile->then = [&](Reentrant* node) { node->runAction(follower); };
  tile->runAction(CallFuncN::create(tile, &Reentrant::done));
  step();
  EXPECT_TRUE(follower->updates.empty());
  step();
  EXPECT_EQ(follower->updates, std::vector<float>{0});
}

}  // namespace
}  // namespace engine
