// The projectiles of the player's own attacks: one per attack unit, from the cleared cells in world points
// to the mirror board's centre, leaving one per tick in the order the attacks came.

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/BattleHooks.h"
#include "Classes/Components/GameWorld/ComboComponent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

class Combo : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    makeModles();
    layer = engine::Ref<GameWorld>::adopt(new GameWorld());
    layer->init();
    layer->setWorldOrigin({10, 20});
    scene()->addChild(layer);
    mirrorHolder = engine::Node::create();
    mirrorHolder->setPosition({500, 600});
    mirror = engine::Node::create();
    mirror->setContentSize({131, 150});
    mirrorHolder->addChild(mirror);
    BattleHooks::shared().layer.mirrorBoard = [this](GameWorld*) { return mirror.get(); };
    combo = ComboComponent::create();
    combo->setOwner(layer);
    combo->registerMessages();
  }
  void TearDown() override {
    combo->cleanup();
    BattleHooks::shared() = BattleHooks();
    layer->removeFromParent();
    ModleTest::TearDown();
  }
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
  static engine::Point point(const DictionaryUtil& info, const char* key) {
    return dynamic_cast<CCPointValue*>(info.objectFor(key))->getValue();
  }

  engine::Ref<GameWorld> layer;
  engine::Ref<engine::Node> mirrorHolder, mirror;
  engine::Ref<ComboComponent> combo;
};

TEST_F(Combo, OwnAttacksQueueOneProjectilePerUnitAndLeaveOnePerTick) {
  ownAttack(3, 4);
  ownAttack(6, 1);
  const engine::Array* queue = combo->getOwnQueue();
  ASSERT_EQ(queue->count(), 5u);
  DictionaryUtil first(static_cast<engine::Dictionary*>(queue->objectAtIndex(0)));
  EXPECT_EQ(point(first, "startPosition"), engine::Point(47.5f, 57.5f));
  EXPECT_EQ(point(first, "toPosition"), engine::Point(565.5f, 675));
  EXPECT_FLOAT_EQ(first.getFloat("scale"), 1.0f);
  EXPECT_EQ(first.getStdString("comboFile"), "red/pkz_combo_red.ccbi");
  DictionaryUtil last(static_cast<engine::Dictionary*>(queue->objectAtIndex(4)));
  EXPECT_EQ(last.getInt("entityId"), 6);

  runFor(0.2f);
  EXPECT_EQ(queue->count(), 4u);
  runFor(0.6f);
  ASSERT_EQ(queue->count(), 1u);
  EXPECT_EQ(DictionaryUtil(static_cast<engine::Dictionary*>(queue->objectAtIndex(0))).getInt("entityId"), 6);
  EXPECT_EQ(combo->getOppQueue()->count(), 0u);
}

}  // namespace
}  // namespace kz
