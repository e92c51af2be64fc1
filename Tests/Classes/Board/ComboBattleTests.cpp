// The projectiles of the player's own attacks: one per attack unit, from the cleared cells in world points
// to the mirror board's centre, leaving one per tick in the order the attacks came; a projectile that lands
// leaves a hit in its fruit's colour, which goes when its timeline ends.

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/ComboComponent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Config/DataTable.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/TestScreen.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

// Puts a ComboComponent on a bare board layer, with plain nodes standing for the mirror board and
// the screen. Attacks come in either as messages, which fill the queue, or by a direct call that
// shows a projectile at once; running frames does the rest.
class Combo : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    // Fruit 3 gets the colour (200, 40, 10) that the landing test looks for on projectile and hit.
    // The row must be written before makeModles.
    files.writeTable(DataTable::kFruit,
                     test::dict({{"3", test::row({{"Id", "3"}, {"R", "200"}, {"G", "40"}, {"B", "10"}})}}));
    makeModles();
    layer = engine::Ref<GameWorld>::adopt(new GameWorld());
    layer->init();
    // An origin other than zero shows whether cell positions are converted to world points.
    layer->setWorldOrigin({10, 20});
    scene()->addChild(layer);
    mirrorHolder = engine::Node::create();
    mirrorHolder->setPosition({500, 600});
    mirror = engine::Node::create();
    mirror->setContentSize({131, 150});
    mirrorHolder->addChild(mirror);
    battleScreen.mirror = mirror;
    layer->setScreen(&battleScreen);
    combo = ComboComponent::create();
    combo->setOwner(layer);
    combo->registerMessages();
  }
  // The component is cleaned up while its owner still exists, and the layer lets go of
  // battleScreen, a member of this fixture, before it leaves the scene.
  void TearDown() override {
    combo->cleanup();
    layer->setScreen(nullptr);
    layer->removeFromParent();
    ModleTest::TearDown();
  }
  // Sends the message with the layer as sender and one position per unit, 75 points apart: x is
  // 37.5, 112.5, 187.5 and so on. The queue can be read as soon as this returns.
  void ownAttack(int fruitId, int units) {
    auto* positions = engine::Array::create();
    for (int unit = 0; unit < units; ++unit)
      positions->addObject(CCPointValue::create({37.5f + 75 * unit, 37.5f}));
    auto* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(fruitId), "entityId");
    data->setObject(engine::Integer::create(units), "count");
    data->setObject(positions, "attackResultPosition");
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgBattleAttack, nullptr, layer, data);
  }
  // The key must hold a CCPointValue, since the result of the cast is used unchecked.
  static engine::Point point(const DictionaryUtil& info, const char* key) {
    return dynamic_cast<CCPointValue*>(info.objectFor(key))->getValue();
  }

  engine::Ref<GameWorld> layer;
  engine::Ref<engine::Node> mirrorHolder, mirror;
  engine::Ref<engine::Node> screen = engine::Node::create();
  engine::Ref<ComboComponent> combo;
  test::TestScreen battleScreen;
};

TEST_F(Combo, OwnAttacksQueueOneProjectilePerUnitAndLeaveOnePerTick) {
  ownAttack(3, 4);
  ownAttack(6, 1);
  const engine::Array* queue = combo->getOwnQueue();
  ASSERT_EQ(queue->count(), 5u);
  DictionaryUtil first(static_cast<engine::Dictionary*>(queue->objectAtIndex(0)));
  // The first cell (37.5, 37.5) plus the layer's origin (10, 20).
  EXPECT_EQ(point(first, "startPosition"), engine::Point(47.5f, 57.5f));
  // The mirror's centre: half of 131 by 150 is (65.5, 75), added to the holder's position (500,
  // 600).
  EXPECT_EQ(point(first, "toPosition"), engine::Point(565.5f, 675));
  EXPECT_FLOAT_EQ(first.getFloat("scale"), 1.0f);
  EXPECT_EQ(first.getStdString("comboFile"), "red/pkz_combo_red.ccbi");
  DictionaryUtil last(static_cast<engine::Dictionary*>(queue->objectAtIndex(4)));
  EXPECT_EQ(last.getInt("entityId"), 6);

  // One projectile leaves in the first 0.2 seconds and three more in the next 0.6. That uses up
  // the four units of fruit 3, so the one left belongs to fruit 6, the later attack.
  runFor(0.2f);
  EXPECT_EQ(queue->count(), 4u);
  runFor(0.6f);
  ASSERT_EQ(queue->count(), 1u);
  EXPECT_EQ(DictionaryUtil(static_cast<engine::Dictionary*>(queue->objectAtIndex(0))).getInt("entityId"), 6);
  EXPECT_EQ(combo->getOppQueue()->count(), 0u);
}

TEST_F(Combo, AProjectileLandsAsATintedHitThatGoesWithItsTimeline) {
  files.writePackaged(
      "ccb/Effects/pkz_combo_blue.ccbi",
      "<layout><timeline name=\"Default Timeline\" length=\"0.4\"/><Node><Node/></Node></layout>");
  files.writePackaged(
      "ccb/Effects/pkz_effect_hit_s.ccbi",
      "<layout><timeline name=\"mainAnimate\" length=\"0.3\"/><Node><Node tag=\"101\"/></Node>"
      "</layout>");
  scene()->addChild(screen);
  battleScreen.node = screen;
  // Goes past the queue, so the projectile is on the screen before any frame runs. Start and
  // target share x = 100, hence the rotation of 0.
  combo->showAttackImmediately({100, 100}, {100, 300}, 3, true);
  ASSERT_EQ(screen->getChildrenCount(), 1u);
  engine::Node* projectile = screen->getChildren().front();
  EXPECT_EQ(projectile->getChildren().front()->getColor(), (engine::Color3B{200, 40, 10}));
  EXPECT_FLOAT_EQ(projectile->getRotation(), 0.0f);  // straight up

  runFor(0.45f);
  ASSERT_EQ(screen->getChildrenCount(), 1u);
  engine::Node* hit = screen->getChildren().front();
  // The screen holds one child before and after the landing, so the count alone would not show
  // that the hit has replaced the projectile.
  EXPECT_NE(hit, projectile);
  EXPECT_EQ(hit->getPosition(), engine::Point(100, 300));
  EXPECT_FLOAT_EQ(hit->getScale(), 2.0f);
  EXPECT_EQ(hit->getChildByTag(ComboComponent::kHitTintTag)->getColor(), (engine::Color3B{200, 40, 10}));

  // Longer than the hit's timeline of 0.3 seconds, so the hit has gone even if it appeared just
  // before the last check.
  runFor(0.4f);
  EXPECT_EQ(screen->getChildrenCount(), 0u);
  // Only this test adds the screen to the scene, so it takes it out itself.
  screen->removeFromParent();
}

}  // namespace
}  // namespace kz
