// The scene graph: entering and exiting, removal with and without cleanup, parents and tags, drawing order,
// geometry, colour cascades, and what runs on nodes that are hidden or not yet in the scene.

#include <algorithm>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "Engine/Actions/ActionManager.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/InstantActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Node.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/Journal.h"

namespace engine {
namespace {

using test::Journal;
using test::ProbeNode;

// Scaling and rotating in floats leaves small errors, for example a cosine of 90 degrees that is
// not quite zero, so points are compared within a thousandth.
void expectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class NodeTest : public test::EngineTest {
 protected:
  ProbeNode* probe(const std::string& name) { return ProbeNode::create(journal, name); }
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// Adds a sibling to its parent while it enters.
class SiblingMaker : public ProbeNode {
 public:
  static SiblingMaker* create(std::shared_ptr<Journal> journal) {
    return createAutoreleased<SiblingMaker>(std::move(journal), std::string("maker"));
  }
  void onEnter() override {
    ProbeNode::onEnter();
    // The pointer is cleared after use, so entering a second time adds nothing. The base call
    // comes first, which means the maker has entered before its parent's child list changes.
    if (!sibling) return;
    getParent()->addChild(sibling);
    sibling = nullptr;
  }
  ProbeNode* sibling = nullptr;
};

// Covers three ways in: "early" enters along with its parent, "late" enters from addChild()
// because the parent is already running, and "sibling" is added from inside another child's
// onEnter(). Counting the entries catches a node that is entered by two of these paths.
TEST_F(NodeTest, ChildAddedToARunningNodeEntersAtOnceExactlyOnce) {
  ProbeNode* parent = probe("parent");
  ProbeNode* early = probe("early");
  parent->addChild(early);
  // The parent is not in the scene yet, so adding a child to it enters nobody.
  EXPECT_TRUE(journal->entries().empty());
  scene()->addChild(parent);
  EXPECT_TRUE(early->isRunning());
  ProbeNode* late = probe("late");
  parent->addChild(late);
  EXPECT_TRUE(late->isRunning());

  auto* maker = SiblingMaker::create(journal);
  maker->sibling = probe("sibling");
  parent->addChild(maker);
  EXPECT_EQ(journal->count("parent enter"), 1u);
  EXPECT_EQ(journal->count("early enter"), 1u);
  EXPECT_EQ(journal->count("late enter"), 1u);
  EXPECT_EQ(journal->count("sibling enter"), 1u);
}

// Here the parent is still entering its children when the list grows. The sibling could be entered
// twice, by addChild() and again by the parent's own pass, or be missed by both.
TEST_F(NodeTest, SiblingAddedWhileTheParentEntersEntersOnce) {
  ProbeNode* parent = probe("parent");
  auto* maker = SiblingMaker::create(journal);
  maker->sibling = probe("sibling");
  parent->addChild(maker);
  scene()->addChild(parent);
  EXPECT_EQ(journal->count("sibling enter"), 1u);
  // All children have the same z, so the one added last is at the back: the sibling.
  EXPECT_TRUE(parent->getChildren().back()->isRunning());
}

// Takes its children out inside its own exit, as a screen does when it leaves.
class Unloader : public ProbeNode {
 public:
  static Unloader* create(std::shared_ptr<Journal> journal) {
    return createAutoreleased<Unloader>(std::move(journal), std::string("screen"));
  }
  void onExit() override {
    // Runs before the base exit, so the children leave first and the base finds no child left to
    // take out. That is why "panel exit" is expected once.
    removeAllChildren();
    ProbeNode::onExit();
  }
};

TEST_F(NodeTest, ChildrenExitBeforeTheirParentsExitFinishes) {
  ProbeNode* parent = probe("parent");
  parent->addChild(probe("child"));
  auto* screen = Unloader::create(journal);
  screen->addChild(probe("panel"));
  scene()->addChild(parent);
  scene()->addChild(screen);
  // Drains the pool's references, so that the removal below is the last release and "panel
  // destroyed" is written at once.
  step();
  journal->clear();
  scene()->removeAllChildren();
  EXPECT_LT(journal->indexOf("child exited"), journal->indexOf("parent exited"));
  // Compared with "screen exit" rather than "screen exited": the unloader removes its children
  // before ProbeNode::onExit() writes anything, so the panel is completely out by then.
  EXPECT_LT(journal->indexOf("panel exited"), journal->indexOf("screen exit"));
  EXPECT_EQ(journal->count("panel exit"), 1u);
  EXPECT_EQ(journal->count("panel destroyed"), 1u);
  EXPECT_EQ(journal->count("screen exit"), 1u);
}

TEST_F(NodeTest, RemovalWithCleanupStopsEverythingBeforeTheParentLetsGo) {
  ProbeNode* parent = probe("parent");
  ProbeNode* child = probe("child");
  parent->addChild(child);
  scene()->addChild(parent);
  parent->schedule(&ProbeNode::tick, 0);
  child->schedule(&ProbeNode::tick, 0);
  child->runAction(MoveBy::create(1, Point(60, 0)));
  // Gets both timers and the move going and drains the pool, so that removeChild() can destroy the
  // nodes directly.
  step(2);
  journal->clear();
  scene()->removeChild(parent, true);
  // The word "attached" in these entries matters: cleanup has to reach each node while it still
  // has its parent.
  EXPECT_EQ(journal->count("parent cleanup attached"), 1u);
  EXPECT_EQ(journal->count("child cleanup attached"), 1u);
  // No step lies between the removal and this check, so the child died inside removeChild(). From
  // here on the raw pointers must not be used; the rest goes by the journal.
  EXPECT_EQ(journal->count("child destroyed"), 1u);
  step(2);
  EXPECT_EQ(journal->count("parent tick"), 0u);
}

// The scheduler and the action manager given a node straight, not through the node's own calls: the node
// still pauses, resumes and stops what they keep for it.
TEST_F(NodeTest, TimersAndActionsGivenStraightToTheManagersFollowTheNode) {
  // Held by a Ref because the test takes the node out of the scene and goes on using it.
  Ref<ProbeNode> pet = probe("pet");
  scene()->addChild(pet);
  Node::scheduler()->schedule(pet.get(), &ProbeNode::tick, 0, Scheduler::kRepeatForever, 0, false);
  Node::actionManager()->addAction(MoveBy::create(1, Point(60, 0)), pet.get(), false);
  // The first step starts the move and the other 30 advance it by a sixtieth of a second each:
  // half of the one-second move, so x is 30 of 60.
  step(31);
  const float halfWay = pet->getPositionX();
  EXPECT_NEAR(halfWay, 30, 0.01);

  pet->removeFromParentAndCleanup(false);  // leaving the scene pauses both
  journal->clear();
  step(10);
  EXPECT_EQ(journal->count("pet tick"), 0u);
  // Compared exactly, since a paused action must not move the node at all.
  EXPECT_EQ(pet->getPositionX(), halfWay);
  scene()->addChild(pet);  // entering it again resumes both
  step(10);
  // Ten steps give ten ticks: the timer resumes without making up for the ten frames it missed.
  EXPECT_EQ(journal->count("pet tick"), 10u);
  EXPECT_GT(pet->getPositionX(), halfWay);

  // The timer and the move were not started through the node, yet its own stop calls must find
  // them, as both managers file them under the node.
  pet->unscheduleAllSelectors();
  pet->stopAllActions();
  const float stopped = pet->getPositionX();
  journal->clear();
  step(10);
  EXPECT_EQ(journal->count("pet tick"), 0u);
  EXPECT_EQ(pet->getPositionX(), stopped);
  EXPECT_EQ(pet->numberOfRunningActions(), 0u);
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsAndTimersForTheNextParent) {
  Ref<ProbeNode> pet = probe("pet");
  scene()->addChild(pet);
  pet->schedule(&ProbeNode::tick, 0);
  pet->runAction(MoveBy::create(1, Point(60, 0)));
  step(31);  // the first step only starts the move
  const float halfWay = pet->getPositionX();
  EXPECT_NEAR(halfWay, 30, 0.01);

  pet->removeFromParentAndCleanup(false);
  EXPECT_FALSE(pet->isRunning());
  journal->clear();
  step(10);
  EXPECT_EQ(journal->count("pet tick"), 0u);
  EXPECT_EQ(pet->getPositionX(), halfWay);

  Node* other = Node::create();
  // The new parent is in the scene before the pet is added to it, so addChild() enters the pet and
  // resumes its timer and move straight away.
  scene()->addChild(other);
  other->addChild(pet);
  step(30);
  EXPECT_EQ(journal->count("pet tick"), 30u);
  // The move goes on where it was paused: 30 frames before the removal and 30 now make the full
  // second, so x reaches 60 and the finished action is gone. A restarted move would still be under
  // way.
  EXPECT_NEAR(pet->getPositionX(), 60, 0.01);
  EXPECT_EQ(pet->numberOfRunningActions(), 0u);
}

// Four calls with nothing to remove: a node without a parent, a node that is no child of the
// scene, a tag nobody has, and null. The tree must look the same afterwards.
TEST_F(NodeTest, RemovingWhatIsNotAChildDoesNothing) {
  Ref<Node> loose = Node::create();
  loose->removeFromParent();
  Node* parent = Node::create();
  scene()->addChild(parent);
  scene()->removeChild(loose);
  parent->removeChildByTag(42);
  scene()->removeChild(nullptr);
  EXPECT_EQ(parent->getParent(), scene());
  EXPECT_EQ(scene()->getChildrenCount(), 1u);
}

TEST_F(NodeTest, DyingParentClearsItsChildrensParent) {
  Ref<Node> tip = Node::create();
  {
    Ref<Node> box = Node::create();
    box->addChild(tip);
    EXPECT_EQ(tip->getParent(), box.get());
  }
  // Leaving the block dropped the Ref to the box, but the pool still held it. This step destroys
  // it, and its destructor has to clear the tip's parent pointer, which would otherwise point to
  // freed memory.
  step();
  EXPECT_EQ(tip->getParent(), nullptr);
  scene()->addChild(tip);  // free to go elsewhere
  EXPECT_EQ(tip->getParent(), scene());
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
  Node* first = Node::create();
  Node* second = Node::create();
  Node* child = Node::create();
  first->addChild(child);
  // Set up before the call whose message it waits for.
  test::ExpectLogged refused("already has a parent");
  second->addChild(child);
  // The refusal has to leave both sides untouched: the child keeps its first parent, and the
  // second one gains no entry.
  EXPECT_EQ(child->getParent(), first);
  EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeTest, TagsFindDirectChildrenOnly) {
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  parent->addChild(child, 0, 101);
  child->addChild(grandchild, 0, 302);
  EXPECT_EQ(parent->getChildByTag(101), child);
  EXPECT_EQ(parent->getChildByTag(302), nullptr);
  EXPECT_EQ(child->getChildByTag(302), grandchild);
  // Unlike the tag lookup, which stops at direct children, the ancestor test follows the whole
  // chain of parents.
  EXPECT_TRUE(parent->isAncestorOf(grandchild));
  EXPECT_FALSE(grandchild->isAncestorOf(parent));
  parent->removeChildByTag(101);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Writes its name into the drawing order.
class Marker : public Node {
 public:
  static Marker* create(std::vector<std::string>* order, std::string name) {
    auto* marker = createAutoreleased<Marker>();
    // Just the pointer is kept, so the list must outlive each visit that draws the marker.
    marker->order_ = order;
    marker->name_ = std::move(name);
    return marker;
  }
  void draw(Renderer&, const Transform&) override { order_->push_back(name_); }

 private:
  std::vector<std::string>* order_ = nullptr;
  std::string name_;
};

// Fills the renderer parameter that visit() requires. The markers record their order without
// touching it.
class NullRenderer : public Renderer {
 public:
  void addQuads(Texture2D*, Program*, BlendFunc, std::span<const Quad>) override {}
  void addTriangles(Texture2D*, Program*, BlendFunc, std::span<const Vertex>) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
  void beginFrame() override {}
  void endFrame() override {}
  const RenderStats& stats() const override { return stats_; }

 private:
  RenderStats stats_;
};

// Children with a negative z draw before the parent itself and the others after it. "a" and "b"
// share z 0 and keep the order in which they were added, though "top" with z 5 was added before
// both.
TEST_F(NodeTest, ChildrenDrawByZWithEqualZInOrderOfAdding) {
  std::vector<std::string> order;
  Marker* parent = Marker::create(&order, "parent");
  Marker* behind = Marker::create(&order, "behind");
  Marker* a = Marker::create(&order, "a");
  Marker* b = Marker::create(&order, "b");
  Marker* top = Marker::create(&order, "top");
  Marker* hidden = Marker::create(&order, "hidden");
  parent->addChild(top, 5);
  parent->addChild(a);
  parent->addChild(behind, -1);
  parent->addChild(b);
  parent->addChild(hidden, 1);
  hidden->setVisible(false);
  NullRenderer renderer;
  // The parent is in no scene: visiting draws a tree whether or not it is running. The hidden
  // marker is skipped.
  parent->visit(renderer, Transform(1.0f));
  EXPECT_EQ(order, (std::vector<std::string>{"behind", "parent", "a", "b", "top"}));

  order.clear();
  a->setZOrder(0);  // moved again: now the latest of its z
  b->setZOrder(-2);
  parent->visit(renderer, Transform(1.0f));
  EXPECT_EQ(order, (std::vector<std::string>{"b", "behind", "parent", "a", "top"}));
  // The children are kept in that order whether or not anything was drawn.
  EXPECT_EQ(parent->getChildren().front(), b);
}

// Many adds, moves and removals with few z orders: the children stay ordered by z, then by when each was
// added or last moved, exactly as a full sort of them would order them.
TEST_F(NodeTest, ChildrenStayInDrawingOrderThroughManyChanges) {
  Node* parent = Node::create();
  std::vector<Node*> model;  // in the order each was added or last moved
  // The fixed seed repeats the same changes on each run, so a failure at a given change can be
  // reproduced.
  std::mt19937 random(7);
  for (int change = 0; change < 600; ++change) {
    // Gives z from -2 to 2. With so few values ties are common, and ties are where a wrong
    // insertion place would show.
    const int z = int(random() % 5) - 2;
    // Kinds 0 and 1 add, 2 moves and 3 removes. Adding is twice as likely as removing, so the list
    // tends to grow.
    const unsigned kind = random() % 4;
    // An empty model forces an add, because the other branches take a remainder by its size, which
    // must not be zero.
    if (kind < 2 || model.empty()) {
      Node* child = Node::create();
      parent->addChild(child, z);
      model.push_back(child);
    } else if (kind == 2) {
      Node* child = model[random() % model.size()];
      child->setZOrder(z);
      // Setting a z counts as a move even when the value is the same, so the node goes to the end
      // of the model each time.
      std::erase(model, child);
      model.push_back(child);
    } else {
      Node* child = model[random() % model.size()];
      std::erase(model, child);
      parent->removeChild(child, true);
    }
    std::vector<Node*> expected = model;
    // The sort must be stable: the model is in order of adding or moving, and nodes with equal z
    // have to keep that order.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Node* a, const Node* b) { return a->getZOrder() < b->getZOrder(); });
    // Checked after each change and stops at the first mismatch, so the message names the change
    // that broke the order.
    ASSERT_EQ(parent->getChildren(), expected) << "after change " << change;
  }
}

TEST_F(NodeTest, ActionsAndTimersWaitForTheSceneAndRunWhenHidden) {
  ProbeNode* tile = probe("tile");
  tile->setVisible(false);
  tile->schedule(&ProbeNode::tick, 0);
  tile->runAction(MoveTo::create(0.5f, Point(30, 0)));
  // Longer than the half-second move would take, so one that ran outside the scene would already
  // have arrived. These steps also drain the pool while the tile has no parent; the scheduler's
  // hold on its target keeps it alive.
  step(40);
  EXPECT_EQ(journal->count("tile tick"), 0u);
  EXPECT_EQ(tile->getPositionX(), 0);
  scene()->addChild(tile);
  // All 31 steps tick the timer, while the move uses the first to start and the other 30 to cover
  // its 0.5 s. Being hidden changes neither.
  step(31);
  EXPECT_EQ(journal->count("tile tick"), 31u);
  EXPECT_NEAR(tile->getPositionX(), 30, 0.01);
}

TEST_F(NodeTest, NodeMayRemoveItselfFromItsOwnCallback) {
  ProbeNode* tip = probe("tip");
  scene()->addChild(tip);
  // The second call must not happen: removal cleans the node up, which stops the very sequence
  // that is running. The node's destruction must also wait until that sequence no longer needs its
  // target.
  tip->runAction(Sequence::create({CallFuncN::create(tip, &ProbeNode::called), RemoveSelf::create(),
                                   CallFuncN::create(tip, &ProbeNode::called)}));
  step(2);
  EXPECT_EQ(journal->entries(), (std::vector<std::string>{"tip enter", "tip called", "tip exit", "tip exited",
                                                          "tip cleanup attached", "tip destroyed"}));
}

struct GeometryCase {
  const char* name;
  // When set, the position places the node's origin instead of its anchor; the anchor remains the
  // pivot for scale and rotation.
  bool ignoreAnchor;
  Point anchor;
  Size size;
  Point position;
  float scale;
  float rotation;
  Point local;
  Point expected;  // in the parent
};

class GeometryTest : public NodeTest, public testing::WithParamInterface<GeometryCase> {};

TEST_P(GeometryTest, AnchorIsWherePositionPointsAndThePivot) {
  const GeometryCase& c = GetParam();
  Node* node = Node::create();
  node->ignoreAnchorPointForPosition(c.ignoreAnchor);
  node->setAnchorPoint(c.anchor);
  node->setContentSize(c.size);
  node->setPosition(c.position);
  node->setScale(c.scale);
  node->setRotation(c.rotation);
  expectNear(applyTransform(node->nodeToParentTransform(), c.local), c.expected);
  // The node has no parent, so its world is the space it is placed in. Going there and back must
  // return the same point, under rotation and mirroring too.
  expectNear(node->convertToNodeSpace(node->convertToWorldSpace(c.local)), c.local);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeometryTest,
    testing::Values(
        GeometryCase{"plainNodeOrigin", false, {0, 0}, {0, 0}, {10, 20}, 1, 0, {0, 0}, {10, 20}},
        GeometryCase{"centredAnchor", false, {0.5f, 0.5f}, {100, 50}, {0, 0}, 1, 0, {50, 25}, {0, 0}},
        // A mirror board: anchor 0, drawn at a third of its size from its origin.
        GeometryCase{"mirrorBoard", true, {0, 0}, {525, 600}, {40, 300}, 0.32f, 0, {525, 600}, {208, 492}},
        // A board layer: its origin at the position, scaled about its centre.
        GeometryCase{
            "layerScaledAboutCentre", true, {0.5f, 0.5f}, {640, 960}, {0, 0}, 0.5f, 0, {0, 0}, {160, 240}},
        GeometryCase{
            "layerCentreStays", true, {0.5f, 0.5f}, {640, 960}, {0, 0}, 0.5f, 0, {320, 480}, {320, 480}},
        GeometryCase{"rotationIsClockwise", false, {0, 0}, {10, 10}, {0, 0}, 1, 90, {10, 0}, {0, -10}},
        GeometryCase{
            "negativeScaleMirrors", false, {0.5f, 0.5f}, {20, 20}, {100, 100}, -1, 0, {20, 10}, {90, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, WorldConversionFollowsTheParentsThatExist) {
  Node* board = Node::create();
  board->setPosition(100, 200);
  board->setScale(2);
  Node* cell = Node::create();
  cell->setPosition(75, 0);
  board->addChild(cell);
  // The cell's offset comes first, (10 + 75, 10) = (85, 10), then the board's scale and position:
  // (85 * 2 + 100, 10 * 2 + 200) = (270, 220). The next line undoes the board's part alone and so
  // ends at (85, 10).
  expectNear(cell->convertToWorldSpace(Point(10, 10)), Point(270, 220));
  expectNear(board->convertToNodeSpace(Point(270, 220)), Point(85, 10));
  cell->setContentSize(Size(75, 75));
  cell->setAnchorPoint(Point(0.5f, 0.5f));
  // Measured from the anchor instead of the corner, the zero point is the cell's own position (75,
  // 0), which the board turns into (250, 200).
  expectNear(cell->convertToWorldSpaceAR(Point()), Point(250, 200));
  // The box is in the parent's space, so the board's scale has no part in it: half of 75 is taken
  // off the position (75, 0), giving (37.5, -37.5).
  EXPECT_EQ(cell->boundingBox(), Rect(37.5f, -37.5f, 75, 75));
}

TEST_F(NodeTest, DefaultsOfNodesAndLayers) {
  Node* node = Node::create();
  EXPECT_EQ(node->getAnchorPoint(), Point(0, 0));
  EXPECT_EQ(node->getContentSize(), Size(0, 0));
  EXPECT_FALSE(node->isIgnoreAnchorPointForPosition());
  Layer* layer = Layer::create();
  // A layer pivots about its centre while its position still places its corner, unlike a plain
  // node, so scaling a full-screen layer leaves the middle of the screen in place.
  EXPECT_EQ(layer->getAnchorPoint(), Point(0.5f, 0.5f));
  EXPECT_EQ(layer->getContentSize(), Size(640, 960));
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
  EXPECT_FALSE(layer->isTouchEnabled());
  LayerColor* colour = LayerColor::create(Color4B{1, 2, 3, 4}, 75, 600);
  EXPECT_EQ(colour->getContentSize(), Size(75, 600));
  EXPECT_EQ(colour->getColor(), (Color3B{1, 2, 3}));
  // The fourth component of the colour becomes the layer's opacity.
  EXPECT_EQ(colour->getOpacity(), 4);
}

TEST_F(NodeTest, VisibilityAndColourPassThroughAncestors) {
  Node* panel = Node::create();
  Node* label = Node::create();
  panel->addChild(label);
  panel->setVisible(false);
  // isVisible() reports the node's own flag; isVisibleInTree() also asks the ancestors.
  EXPECT_TRUE(label->isVisible());
  EXPECT_FALSE(label->isVisibleInTree());

  panel->setColor(Color3B{128, 255, 0});
  panel->setOpacity(128);
  label->setColor(Color3B{255, 128, 255});
  label->setOpacity(255);
  // Cascading is off at first, so the panel's colour and opacity leave the label alone until the
  // panel itself switches them on.
  EXPECT_EQ(label->getDisplayedColor(), (Color4B{255, 128, 255, 255}));
  panel->setCascadeOpacityEnabled(true);
  EXPECT_EQ(label->getDisplayedColor(), (Color4B{255, 128, 255, 128}));
  panel->setCascadeColorEnabled(true);
  // Each channel is multiplied by the panel's and divided by 255: red 255 * 128 / 255 = 128, green
  // 128 * 255 / 255 = 128, blue 255 * 0 / 255 = 0. Opacity is 128 in the same way.
  EXPECT_EQ(label->getDisplayedColor(), (Color4B{128, 128, 0, 128}));
}

TEST_F(NodeTest, UserObjectIsRetainedAndReleased) {
  Node* node = Node::create();
  Ref<Node> held = Node::create();
  node->setUserObject(held);
  EXPECT_EQ(held->retainCount(), 3u);  // ours, the pool's and the node's
  node->setUserObject(nullptr);
  // No frame has run, so the pool still has its reference and 2 remain.
  EXPECT_EQ(held->retainCount(), 2u);
}

}  // namespace
}  // namespace engine
