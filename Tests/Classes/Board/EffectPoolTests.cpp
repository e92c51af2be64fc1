// Finished effect roots shown again: a root handed out a second time looks and behaves as a fresh read of its
// layout (whatever the game and the timeline did to it; its particle systems start again), calls only its new
// completion, and is never handed out while it is still shown or in the frame it came back in. Roots read
// ahead are handed out at once, and a root that ends by itself comes back by itself. Layouts with nodes that
// cannot be made as read again are read afresh every time.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/EffectPool.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Program.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Support/Engine/LogGuard.h"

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

// Groups within the root, each with children of its own.
constexpr const char* kNested = R"(<layout>
  <timeline name="mainAnimate" length="0.2"/>
  <Node>
    <Node tag="1"><Sprite tag="11"/><Sprite tag="12" opacity="100"/><Sprite tag="13"/></Node>
    <Node tag="2" position="5,5"><Sprite tag="21"/><Sprite tag="22" opacity="50"/></Node>
  </Node>
</layout>)";

constexpr const char* kDust = R"(<layout>
  <timeline name="mainAnimate" length="0.3"/>
  <Node>
    <Sprite tag="1" scale="0.5"/>
    <ParticleSystemQuad tag="3" particle="Particles/Dust.plist" position="5,6" blend="additive"/>
  </Node>
</layout>)";

// 250 a second up to 30, for an eighth of a second; every particle lives a second.
constexpr const char* kDustParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><real>30</real>
  <key>duration</key><real>0.12</real>
  <key>emissionRate</key><real>250</real>
  <key>particleLifespan</key><real>1</real>
  <key>speed</key><real>40</real>
  <key>angleVariance</key><real>180</real>
</dict></plist>)";

// Timelines that start one sprite at scales of their own; the last has a long name.
constexpr const char* kTimelineLong = "a timeline whose name is longer than most";
constexpr const char* kThreeWays = R"(<layout>
  <timeline name="grow" length="0.2"/>
  <timeline name="shrink" length="0.2"/>
  <timeline name="a timeline whose name is longer than most" length="0.2"/>
  <Node>
    <Sprite tag="1">
      <animate timeline="grow" property="scale"><key time="0" value="0.5"/><key time="0.2" value="2"/></animate>
      <animate timeline="shrink" property="scale"><key time="0" value="2"/><key time="0.2" value="0.5"/></animate>
      <animate timeline="a timeline whose name is longer than most" property="scale">
        <key time="0" value="3"/><key time="0.2" value="1"/>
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
    files.writePackaged("ccb/Effects/ways.ccbi", kThreeWays);
    files.writePackaged("ccb/Effects/label.ccbi", kWithLabel);
    files.writePackaged("ccb/Effects/nested.ccbi", kNested);
    files.writePackaged("ccb/Effects/dust.ccbi", kDust);
    files.writePackaged("Particles/Dust.plist", kDustParticles);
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

  // Gives the shown root back and, in the next frame, takes it again and then a fresh read of its file.
  engine::Node* backAndFresh(const char* file, engine::Node* shown) {
    shown->removeFromParentAndCleanup(true);
    pool.give(shown);
    step();
    EXPECT_EQ(pool.take(file, "mainAnimate"), shown);
    return pool.take(file, "mainAnimate");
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

// One file played by one name after another, by a fresh read and by the same root shown again.
TEST_F(EffectPoolTest, EveryTakeStartsTheTimelineItNames) {
  struct Case {
    const char* timeline;
    float scale;
  };
  const Case cases[] = {{"grow", 0.5f},     {"shrink", 2}, {"grow", 0.5f}, {kTimelineLong, 3},
                        {kTimelineLong, 3}, {"shrink", 2}, {"grow", 0.5f}};
  for (const Case& each : cases) {
    engine::Node* root = pool.take("ways.ccbi", each.timeline);
    ASSERT_TRUE(root);
    auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getRunningSequenceName(), each.timeline);
    EXPECT_FLOAT_EQ(root->getChildByTag(1)->getScaleX(), each.scale) << each.timeline;
    pool.give(root);
    step();
  }
  engine::test::ExpectLogged unknown("no timeline named \"missing\"");
  engine::Node* root = pool.take("ways.ccbi", "missing");
  ASSERT_TRUE(root);
  EXPECT_EQ(dynamic_cast<engine::AnimationManager*>(root->getUserObject())->getRunningSequenceName(), "");
}

TEST_F(EffectPoolTest, NodesDeepInARootAreReorderedAndClearedAsRead) {
  engine::Ref<engine::Node> spoilt(pool.take("nested.ccbi", "mainAnimate"));
  world->addChild(spoilt);
  engine::Node* first = spoilt->getChildByTag(1);
  engine::Node* second = spoilt->getChildByTag(2);
  first->getChildByTag(11)->setZOrder(4);
  first->getChildByTag(13)->setZOrder(-1);
  second->getChildByTag(21)->setOpacity(7);
  second->addChild(engine::Sprite::create(), 2);
  second->reorderChild(second->getChildByTag(21), 0);  // now after its sibling among equals
  engine::Node* read = backAndFresh("nested.ccbi", spoilt.get());
  ASSERT_NE(read, spoilt.get());
  EXPECT_EQ(looks(spoilt.get()), looks(read));
}

// What a sprite draws with besides its place and colour.
std::vector<std::string> drawing(engine::Node* node) {
  std::vector<std::string> out;
  std::string line = std::to_string(node->getTag()) + " program " +
                     std::to_string(reinterpret_cast<uintptr_t>(node->getShaderProgram())) + " data " +
                     std::to_string(reinterpret_cast<uintptr_t>(node->getUserData())) + " size " +
                     std::to_string(node->getContentSize().width) + "," +
                     std::to_string(node->getContentSize().height);
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
    const engine::Rect& rect = sprite->getTextureRect();
    engine::Ref<engine::SpriteFrame> frame(sprite->displayFrame());
    line += " texture " + std::to_string(reinterpret_cast<uintptr_t>(sprite->getTexture())) + " rect " +
            std::to_string(rect.origin.x) + "," + std::to_string(rect.origin.y) + "," +
            std::to_string(rect.size.width) + "," + std::to_string(rect.size.height) +
            (frame->isRotated() ? " rotated" : "") + " offset " + std::to_string(frame->getOffset().x) + "," +
            std::to_string(frame->getOffset().y) + " whole " +
            std::to_string(frame->getOriginalSize().width) + (sprite->isFlipX() ? " flipX" : "") +
            (sprite->isFlipY() ? " flipY" : "") + " blend " + std::to_string(sprite->getBlendFunc().src) +
            "," + std::to_string(sprite->getBlendFunc().dst);
  }
  out.push_back(line);
  for (engine::Node* child : node->getChildren()) {
    for (std::string& each : drawing(child)) out.push_back("  " + each);
  }
  return out;
}

TEST_F(EffectPoolTest, APictureAndDrawingSettingsThatCodeChangedAreAsRead) {
  engine::Ref<engine::Node> spoilt(pool.take("nested.ccbi", "mainAnimate"));
  world->addChild(spoilt);
  engine::Ref<engine::Texture2D> picture(
      engine::Texture2D::createWithPixels(std::vector<uint8_t>(8 * 4 * 4, 255), 8, 4));
  int data = 0;
  auto* moved = static_cast<engine::Sprite*>(spoilt->getChildByTag(1)->getChildByTag(11));
  moved->setTexture(picture.get());
  moved->setTextureRect(engine::Rect(1, 1, 3, 2));
  moved->setFlipX(true);
  moved->setFlipY(true);
  moved->setBlendFunc(engine::BlendFunc{1, 1});
  moved->setShaderProgram(
      engine::ProgramCache::getInstance()->programForKey(engine::ProgramCache::kPositionColor));
  spoilt->getChildByTag(2)->setUserData(&data);
  auto* framed = static_cast<engine::Sprite*>(spoilt->getChildByTag(2)->getChildByTag(22));
  framed->setDisplayFrame(engine::SpriteFrame::createWithTexture(
      picture.get(), engine::Rect(0, 0, 2, 4), true, engine::Point(1, 0), engine::Size(6, 6)));
  const std::vector<std::string> changed = drawing(spoilt.get());
  engine::Node* read = backAndFresh("nested.ccbi", spoilt.get());
  ASSERT_NE(read, spoilt.get());
  EXPECT_NE(drawing(read), changed);
  EXPECT_EQ(drawing(spoilt.get()), drawing(read));
  EXPECT_EQ(looks(spoilt.get()), looks(read));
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

  // A root whose timelines code replaced by an object of its own: given back, it is let go.
  engine::Ref<engine::Node> replaced(pool.take("burst.ccbi", "mainAnimate"));
  const size_t kept = pool.keptCount("burst.ccbi");
  replaced->setUserObject(engine::Ref<Ends>::adopt(new Ends()).get());
  pool.give(replaced.get());
  EXPECT_EQ(pool.keptCount("burst.ccbi"), kept);

  // A node of a class the pool does not know how to restore.
  engine::Ref<engine::Node> label(pool.take("label.ccbi", "mainAnimate"));
  ASSERT_NE(label.get(), nullptr);
  pool.give(label.get());
  EXPECT_EQ(pool.keptCount("label.ccbi"), 0u);
}

engine::ParticleSystem* dustOf(engine::Node* root) {
  return dynamic_cast<engine::ParticleSystem*>(root->getChildByTag(3));
}

TEST_F(EffectPoolTest, AParticleSystemShownAgainEmitsAgainFromItsFilesSettings) {
  engine::Ref<engine::Node> shown(pool.take("dust.ccbi", "mainAnimate"));
  ASSERT_NE(dustOf(shown.get()), nullptr);
  world->addChild(shown);
  wait(0.6f);
  engine::ParticleSystem* spoilt = dustOf(shown.get());
  EXPECT_FALSE(spoilt->isActive());  // its duration is over
  EXPECT_GT(spoilt->getParticleCount(), 0u);
  spoilt->setDuration(5);
  spoilt->setEmissionRate(1);
  spoilt->setTotalParticles(3);
  spoilt->setPositionType(engine::ParticlePositionType::kGrouped);
  spoilt->setBlendFunc(engine::kBlendAlpha);
  engine::Node* read = backAndFresh("dust.ccbi", shown.get());
  engine::Node* again = shown.get();
  ASSERT_NE(read, again);
  for (engine::Node* root : {again, read}) {
    const engine::ParticleSystem* dust = dustOf(root);
    EXPECT_TRUE(dust->isActive());
    EXPECT_EQ(dust->getParticleCount(), 0u);
    EXPECT_EQ(dust->getDuration(), 0.12f);
    EXPECT_EQ(dust->getEmissionRate(), 250.0f);
    EXPECT_EQ(dust->getTotalParticles(), 30u);
    EXPECT_EQ(dust->getPositionType(), engine::ParticlePositionType::kFree);
    EXPECT_EQ(dust->getBlendFunc().dst, engine::kBlendAdditive.dst);
    EXPECT_EQ(dust->getPosition(), engine::Point(5, 6));
  }
  world->addChild(again);
  world->addChild(read);
  wait(0.05f);
  EXPECT_GT(dustOf(again)->getParticleCount(), 0u);
  EXPECT_EQ(dustOf(again)->getParticleCount(), dustOf(read)->getParticleCount());
  wait(0.2f);
  EXPECT_EQ(dustOf(again)->getParticleCount(), 30u);
  EXPECT_EQ(dustOf(read)->getParticleCount(), 30u);
}

TEST_F(EffectPoolTest, RootsReadAheadAreHandedOutAtOnceAndAllAreKept) {
  pool.fill("burst.ccbi", 2);
  pool.fill("burst.ccbi", 2);  // two are there already
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 2u);
  // In the frame they were read in.
  engine::Ref<engine::Node> first(pool.take("burst.ccbi", "mainAnimate"));
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 1u);
  engine::Ref<Ends> ends = engine::Ref<Ends>::adopt(new Ends());
  pool.give(first.get());
  // The one back in this frame waits; the other one read ahead is handed out, as a fresh read.
  engine::Ref<engine::Node> second(pool.take("burst.ccbi", "mainAnimate", ends.get(), &Ends::ended));
  EXPECT_NE(second.get(), first.get());
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 1u);
  engine::Ref<engine::Node> fresh(pool.take("burst.ccbi", "mainAnimate"));
  EXPECT_EQ(looks(second.get()), looks(fresh.get()));
  world->addChild(second);
  wait(0.5f);
  EXPECT_EQ(ends->count, 1);

  // As many as were read ahead are kept, past the usual count.
  constexpr size_t kMany = EffectPool::kKeptPerFile + 5;
  pool.clear();
  pool.fill("burst.ccbi", kMany);
  std::vector<engine::Ref<engine::Node>> shown;
  for (size_t i = 0; i < kMany; ++i) shown.emplace_back(pool.take("burst.ccbi", "mainAnimate"));
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 0u);
  for (const engine::Ref<engine::Node>& root : shown) pool.give(root.get());
  EXPECT_EQ(pool.keptCount("burst.ccbi"), kMany);
}

TEST_F(EffectPoolTest, ARootThatEndsByItselfLeavesItsParentAndComesBack) {
  engine::Ref<engine::Node> root(EffectPool::takeRemovedAtEnd(&pool, "burst.ccbi", "mainAnimate"));
  ASSERT_NE(root.get(), nullptr);
  world->addChild(root);
  wait(0.2f);
  EXPECT_EQ(root->getParent(), world.get());
  wait(0.3f);
  EXPECT_EQ(root->getParent(), nullptr);
  EXPECT_EQ(pool.keptCount("burst.ccbi"), 1u);
  step();
  EXPECT_EQ(pool.take("burst.ccbi", "mainAnimate"), root.get());

  // Without a pool it only goes.
  engine::Ref<engine::Node> alone(EffectPool::takeRemovedAtEnd(nullptr, "burst.ccbi", "mainAnimate"));
  world->addChild(alone);
  wait(0.5f);
  EXPECT_EQ(alone->getParent(), nullptr);
}

}  // namespace
}  // namespace kz
