// Finished effect roots shown again: a root handed out a second time looks and behaves as a fresh read of its
// layout (whatever the game and the timeline did to it), calls only its new completion, and is never handed
// out while it is still shown or in the frame it came back in. Layouts with nodes that cannot be made as read
// again are read afresh every time.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/EffectPool.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Classes/Board/BoardTest.h"

namespace kz {
namespace {

constexpr const char* kBurst = R"(<layout>
  <timeline name="mainAnimate" length="0.4"/>
  <Node>
    <Sprite tag="1" color="#ff4a3c" scale="0.5" rotation="17">
      <animate timeline="mainAnimate" property="scale">
        <key time="0" value="0.5" easing="out"/>
        <key time="0.4" value="1.5"/>
      </animate>
      <animate timeline="mainAnimate" property="opacity">
        <key time="0" value="255"/>
        <key time="0.4" value="0"/>
      </animate>
    </Sprite>
    <Sprite tag="2" position="10,20" opacity="200">
      <animate timeline="mainAnimate" property="position">
        <key time="0" value="10,20"/>
        <key time="0.4" value="40,-30"/>
      </animate>
    </Sprite>
  </Node>
</layout>)";

constexpr const char* kWithLabel = R"(<layout>
  <timeline name="mainAnimate" length="0.2"/>
  <Node><LabelTTF text="7" font="Arial" fontSize="20"/></Node>
</layout>)";

// Counts the ends of the timelines it is told of.
class Ends : public engine::Object {
 public:
  void ended() { ++count; }
  int count = 0;
};

// What a player sees of a node and its children.
std::vector<std::string> looks(engine::Node* node) {
  std::vector<std::string> out;
  const engine::Color3B colour = node->getColor();
  out.push_back(std::to_string(node->getTag()) + " " + std::to_string(node->getPositionX()) + "," +
                std::to_string(node->getPositionY()) + " s" + std::to_string(node->getScaleX()) + "," +
                std::to_string(node->getScaleY()) + " r" + std::to_string(node->getRotation()) + " o" +
                std::to_string(node->getOpacity()) + " c" + std::to_string(colour.r) + "," +
                std::to_string(colour.g) + "," + std::to_string(colour.b) +
                (node->isVisible() ? "" : " hidden") + " z" + std::to_string(node->getZOrder()) + " n" +
                std::to_string(node->getChildrenCount()) + " a" +
                std::to_string(node->numberOfRunningActions()));
  for (engine::Node* child : node->getChildren()) {
    for (std::string& line : looks(child)) out.push_back("  " + line);
  }
  return out;
}

class EffectPoolTest : public test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    makeBoard();
    files.writePackaged("ccb/Effects/burst.ccbi", kBurst);
    files.writePackaged("ccb/Effects/label.ccbi", kWithLabel);
  }
  void TearDown() override {
    pool.clear();
    BoardTest::TearDown();
  }

  // Shows the burst on the board, does to it all a game and a timeline may do, and lets it end.
  engine::Node* showAndSpoil(Ends* ends) {
    engine::Node* node = pool.take("burst.ccbi", "mainAnimate", ends, &Ends::ended);
    world->addChild(node);
    node->setPosition(engine::Point(100, 200));
    node->setScale(1.7f);
    node->setRotation(33);
    engine::Node* tinted = node->getChildByTag(1);
    tinted->setColor(engine::Color3B{1, 2, 3});
    tinted->setVisible(false);
    tinted->setZOrder(5);
    node->getChildByTag(2)->setOpacity(9);
    node->addChild(engine::Sprite::create());
    node->getChildByTag(2)->runAction(engine::MoveBy::create(5, engine::Point(1, 1)));
    wait(0.5f);
    return node;
  }

  EffectPool pool;
};

TEST_F(EffectPoolTest, AFinishedRootIsShownAgainAsAFreshRead) {
  engine::Ref<Ends> first = engine::Ref<Ends>::adopt(new Ends());
  engine::Ref<engine::Node> spoilt(showAndSpoil(first.get()));
  EXPECT_EQ(first->count, 1);
  spoilt->removeFromParentAndCleanup(true);
  pool.give(spoilt.get());
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 1u);
  step();

  engine::Ref<Ends> second = engine::Ref<Ends>::adopt(new Ends());
  engine::Node* again = pool.take("burst.ccbi", "mainAnimate", second.get(), &Ends::ended);
  ASSERT_EQ(again, spoilt.get());
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 0u);
  engine::Ref<Ends> fresh = engine::Ref<Ends>::adopt(new Ends());
  engine::Node* read = pool.take("burst.ccbi", "mainAnimate", fresh.get(), &Ends::ended);
  ASSERT_NE(read, again);
  EXPECT_EQ(looks(again), looks(read));
  world->addChild(again);
  world->addChild(read);
  for (float step : {0.05f, 0.15f}) {
    wait(step);
    EXPECT_EQ(looks(again), looks(read)) << step;
  }
  wait(0.3f);
  EXPECT_EQ(looks(again), looks(read));
  EXPECT_EQ(first->count, 1);
  EXPECT_EQ(second->count, 1);
  EXPECT_EQ(fresh->count, 1);
}

TEST_F(EffectPoolTest, ARootIsNotHandedOutWhileShownOrInTheFrameItCameBack) {
  engine::Ref<Ends> ends = engine::Ref<Ends>::adopt(new Ends());
  engine::Ref<engine::Node> shown(pool.take("burst.ccbi", "mainAnimate", ends.get(), &Ends::ended));
  world->addChild(shown);
  wait(0.5f);
  pool.give(shown.get());  // still in the tree: not taken back
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 0u);
  shown->removeFromParentAndCleanup(true);
  pool.give(shown.get());
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 1u);
  engine::Ref<engine::Node> sameFrame(pool.take("burst.ccbi", "mainAnimate"));
  EXPECT_NE(sameFrame.get(), shown.get());
  step();
  EXPECT_EQ(pool.take("burst.ccbi", "mainAnimate"), shown.get());
  pool.give(shown.get());  // handed out twice over, given back once: nothing is kept twice
  pool.give(shown.get());
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 1u);
}

TEST_F(EffectPoolTest, RootsThatCannotBeMadeAsReadAreReadAfresh) {
  // A node of the layout taken away by code.
  engine::Ref<engine::Node> robbed(pool.take("burst.ccbi", "mainAnimate"));
  robbed->removeChildByTag(2);
  pool.give(robbed.get());
  step();
  EXPECT_NE(pool.take("burst.ccbi", "mainAnimate"), robbed.get());

  // A node of a class the pool does not know how to restore.
  engine::Ref<engine::Node> label(pool.take("label.ccbi", "mainAnimate"));
  ASSERT_NE(label.get(), nullptr);
  pool.give(label.get());
  EXPECT_EQ(pool.keptCount("label.ccbi"), 0u);
}

}  // namespace
}  // namespace kz
