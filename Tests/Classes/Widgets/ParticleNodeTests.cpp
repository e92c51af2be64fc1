// The particle node and its pool: systems are handed back when their node leaves, reused restarted, kept
// at most 16 per file, and never filed twice by a node that leaves again.

#include <vector>

#include <gtest/gtest.h>

#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/ParticleSystemPool.h"
#include "Classes/Widgets/CCParticleNode.h"
#include "Tests/Classes/Widgets/WidgetTest.h"

namespace kz::test {
namespace {

constexpr const char* kSparks = "Particles/Sparks.plist";

// A layout with one particle node, and a timeline of half a second.
constexpr const char* kSparksLayout = R"(<layout>
  <timeline name="Default Timeline" length="0.5"/>
  <Node>
    <Node class="CCParticleNode" tag="7" particle="Particles/Sparks.plist"/>
    <Sprite>
      <animate timeline="Default Timeline" property="opacity">
        <key time="0" value="255"/><key time="0.5" value="0"/>
      </animate>
    </Sprite>
  </Node>
</layout>
)";

class Counter : public engine::Object {
 public:
  void done() { ++calls; }
  int calls = 0;
};

class ParticleNodeTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    useOwnResources();
    writeParticleFile(kSparks);
    write("ccb/Effects/Sparks.ccbi", kSparksLayout);
  }

  ParticleSystemPool& pool() { return *ParticleSystemPool::sharedParticleSystemPool(); }

  // A node showing a system of the pool, added to the running scene.
  CCParticleNode* shownNode() {
    CCParticleNode* node = CCParticleNode::create();
    node->setParticle(pool().getRetainedParticleSystem(kSparks));
    scene()->addChild(node);
    return node;
  }
};

TEST_F(ParticleNodeTest, SystemsOfRemovedEffectsComeBackRestarted) {
  std::vector<engine::Ref<engine::Node>> effects;
  std::vector<engine::ParticleSystemQuad*> systems;
  for (int i = 0; i < 2; ++i) {
    engine::Node* effect = AnimationHelper::createEffectNodeFromCCBIOfPipe2(
        "Sparks.ccbi", nullptr, AnimationHelper::kDefaultTimeline);
    ASSERT_NE(effect, nullptr);
    auto* node = dynamic_cast<CCParticleNode*>(effect->getChildByTag(7));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getParticle(), nullptr);
    systems.push_back(node->getParticle());
    scene()->addChild(effect);
    effects.emplace_back(effect);
  }
  step(5);
  for (auto& effect : effects) effect->removeFromParent();
  EXPECT_EQ(pool().idleCount(kSparks), 2u);
  EXPECT_FALSE(systems[0]->isActive());

  engine::Ref<engine::ParticleSystemQuad> again = pool().getRetainedParticleSystem(kSparks);
  EXPECT_TRUE(again.get() == systems[0] || again.get() == systems[1]);
  EXPECT_TRUE(again->isActive());
  EXPECT_EQ(again->getParent(), nullptr);
  EXPECT_EQ(pool().idleCount(kSparks), 1u);
}

TEST_F(ParticleNodeTest, SixteenIdleSystemsAtMostTheSeventeenthGoesWithItsNode) {
  std::vector<engine::Ref<CCParticleNode>> nodes;
  for (int i = 0; i < 17; ++i) nodes.emplace_back(shownNode());
  engine::Ref<engine::ParticleSystemQuad> last = nodes.back()->getParticle();
  step();
  for (auto& node : nodes) node->removeFromParent();

  EXPECT_EQ(pool().idleCount(kSparks), 16u);
  EXPECT_EQ(last->getParent(), nodes.back().get());
  EXPECT_EQ(nodes.back()->getParticle(), nullptr);
  // Only its node and this test hold it: it goes with the node.
  EXPECT_EQ(last->retainCount(), 2u);
}

TEST_F(ParticleNodeTest, ANodeThatLeavesTwiceGivesItsSystemBackOnce) {
  engine::Ref<CCParticleNode> node = shownNode();
  engine::Ref<engine::Node> other = engine::Node::create();
  scene()->addChild(other);
  step();
  // Tiles move between parents without cleanup.
  node->removeFromParentAndCleanup(false);
  other->addChild(node);
  step();
  node->removeFromParentAndCleanup(false);

  EXPECT_EQ(pool().idleCount(kSparks), 1u);
  EXPECT_EQ(node->getParticle(), nullptr);
  pool().clear();
  EXPECT_EQ(pool().idleCount(kSparks), 0u);
  node.reset();  // nothing left to refer to the dropped system
  step();
}

TEST_F(ParticleNodeTest, AfterClearANewSystemIsBuilt) {
  engine::Ref<CCParticleNode> node = shownNode();
  const unsigned first = node->getParticle()->id();
  step();
  node->removeFromParent();
  ASSERT_EQ(pool().idleCount(kSparks), 1u);
  pool().clear();
  EXPECT_NE(pool().getRetainedParticleSystem(kSparks)->id(), first);
}

TEST_F(ParticleNodeTest, HidingStopsOnceAndShowingRestarts) {
  CCParticleNode* node = shownNode();
  engine::ParticleSystemQuad* system = node->getParticle();
  step(10);
  ASSERT_TRUE(system->isActive());
  ASSERT_GT(system->getParticleCount(), 0u);

  node->setVisible(false);
  EXPECT_FALSE(system->isActive());
  node->setVisible(false);
  EXPECT_FALSE(system->isActive());

  node->setVisible(true);
  EXPECT_TRUE(system->isActive());
  step(10);
  const unsigned living = system->getParticleCount();
  ASSERT_GT(living, 0u);
  // Showing what is shown restarts nothing: the living particles stay.
  node->setVisible(true);
  EXPECT_EQ(system->getParticleCount(), living);
}

TEST_F(ParticleNodeTest, TheCallbackRunsOnceTheNamedTimelineHasCompleted) {
  auto counter = engine::Ref<Counter>::adopt(new Counter());
  engine::Node* effect = AnimationHelper::createEffectNodeFromCCBIOfPipe2(
      "Sparks.ccbi", nullptr, AnimationHelper::kDefaultTimeline, counter, &Counter::done);
  ASSERT_NE(effect, nullptr);
  scene()->addChild(effect);
  runFor(0.4f);
  EXPECT_EQ(counter->calls, 0);
  runFor(0.2f);
  EXPECT_EQ(counter->calls, 1);
  runFor(1.0f);
  EXPECT_EQ(counter->calls, 1);
}

}  // namespace
}  // namespace kz::test
