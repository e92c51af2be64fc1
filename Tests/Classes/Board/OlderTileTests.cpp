// The older sprite tiles on a board drawn in text: a tile's explosions and its one run of its special
// function, a wrap's break looks by wrap id, and the fruit dish's lightning from an older tile to the pieces
// its functional takes, ending with the pieces off the board and the soil free to rise.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Classes/Entities/EntityFactory.h"
#include "Classes/Entities/FruitTile.h"
#include "Classes/Entities/WrapTile.h"
#include "Classes/Layers/Battle/ThunderLayer.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/Backend/ImageFile.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/DispatcherTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

constexpr int kExplodeFunctional = 1;
constexpr int kDishEffect = 3;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

int typeOf(const CCMessage* message, const char* key = "type") {
  return DictionaryUtil(dynamic_cast<engine::Dictionary*>(message->getData())).getInt(key);
}

constexpr const char* kShortLook =
    R"(<layout><timeline name="Default Timeline" length="0.2"/><timeline name="mainAnimate" length="0.2"/>)"
    R"(<Node/></layout>)";

class OlderTile : public test::DispatcherTest {
 protected:
  void writeTables() override {
    for (const char* look : {"ccb/Effects/pkz_effect_81.ccbi", "ccb/Effects/pkz_effect_103.ccbi",
                             "ccb/Effects/pkz_effect_114.ccbi", "ccb/Effects/pkz_effect_73.ccbi",
                             "ccb/Effects/pkz_effect_72.ccbi", "ccb/Effects/pkz_effect_113.ccbi",
                             "ccb/effect/pkz_effect_71.ccbi",
                             "ccb/effect/pkz_fire_chain_skill_effect/pkz_fire_chain_skill_effect.ccbi",
                             "ccb/effect/pkz_fruit_dish_effect_b.ccbi"}) {
      files.writePackaged(look, kShortLook);
    }
    const std::filesystem::path bar =
        std::filesystem::path(engine::FileUtils::shared().getResourceRoot()) / ThunderLayer::kBarPicture;
    std::filesystem::create_directories(bar.parent_path());
    ASSERT_TRUE(
        engine::savePng(engine::Image{std::vector<uint8_t>(160 * 40 * 4, 255), 160, 40}, bar.string()));
  }

  void SetUp() override {
    DispatcherTest::SetUp();
    DelayMessageManager::sharedDelayMessageManager()->start();
    EntityFactory::sharedEntityFactory()->setGameWorld(world.get());
  }

  void TearDown() override {
    for (const auto& tile : tiles) {
      tile->cleanupComponents();
      tile->removeFromParent();
    }
    tiles.clear();
    EntityFactory::sharedEntityFactory()->setGameWorld(nullptr);
    DelayMessageManager::sharedDelayMessageManager()->cleanup();
    DispatcherTest::TearDown();
  }

  template <typename T>
  T* place(T* tile, int column, int row) {
    tile->column = column;
    tile->row = row;
    tile->state = kEntityStateSettled;
    tile->setPosition(tile->cellPoint(column, row));
    world->addChild(tile);
    tiles.emplace_back(tile);
    return tile;
  }

  // A fruit tile whose functional is that of the type and whose effect is the one given.
  FruitTile* dish(int column, int row, int functional, int effect) {
    FruitTile* tile = place(EntityFactory::sharedEntityFactory()->createFruit(1), column, row);
    EntityFactory::sharedEntityFactory()->setupTileFunctionalComponent(tile);
    tile->setFunctionalType(functional, effect);
    return tile;
  }

  ThunderLayer* thunder() const {
    for (const auto& child : world->getChildren()) {
      if (auto* layer = dynamic_cast<ThunderLayer*>(child)) return layer;
    }
    return nullptr;
  }

  std::vector<engine::Ref<Tile>> tiles;
};

TEST_F(OlderTile, ExplosionsHideTheTileAndReportIt) {
  // The fruit dish's explosion (type 13) is one the dispatcher draws nothing for.
  for (const bool dishExplosion : {false, true}) {
    SCOPED_TRACE(dishExplosion);
    FruitTile* tile = place(EntityFactory::sharedEntityFactory()->createFruit(2), 3, 4);
    auto heard = test::BusRecorder::listen({kMsgPlayGlobalEffect, kMsgTileDisappeared});
    const size_t drawn = world->getChildren().size();
    if (dishExplosion) {
      tile->FruitExplode();
    } else {
      tile->explode();
    }
    EXPECT_FALSE(tile->isVisible());
    ASSERT_EQ(heard->messages.size(), 2u);
    EXPECT_EQ(typeOf(heard->messages[0].get()), dishExplosion ? 13 : 12);
    EXPECT_EQ(heard->messages[0]->getSender(), tile);
    auto* payload = dynamic_cast<engine::Dictionary*>(heard->messages[0]->getData());
    EXPECT_EQ(dynamic_cast<CCPointValue*>(payload->objectForKey("position"))->getValue(),
              engine::Point(262.5f, 337.5f));
    EXPECT_EQ(heard->messages[1]->getType(), kMsgTileDisappeared);
    EXPECT_EQ(heard->messages[1]->getSender(), tile);
    if (dishExplosion) {
      EXPECT_EQ(world->getChildren().size(), drawn);
    }
    heard->stop();
  }
}

TEST_F(OlderTile, TheSpecialFunctionRunsOnceAndAPlainTileAsksForNothing) {
  FruitTile* plain = place(EntityFactory::sharedEntityFactory()->createFruit(2), 0, 0);
  auto heard = test::BusRecorder::listen({kMsgPlaySpecialEffect, kMsgExecFunction}, bus()->getBusObject());
  plain->runSpecialFunction();
  EXPECT_TRUE(plain->specialRun);
  EXPECT_EQ(plain->state, kEntityStateHit);
  EXPECT_TRUE(heard->messages.empty());
  {
    engine::test::ExpectLogged again("runSpecialFunction function is runed");
    plain->runSpecialFunction();
  }
  EXPECT_TRUE(heard->messages.empty());
  heard->stop();
}

TEST_F(OlderTile, AWrapBreaksWithTheLookOfItsIdAndThenALandBomb) {
  struct Case {
    int wrapId, argument, kind;
    bool visible;
  };
  const Case cases[] = {
      {101, 0, 4, true}, {102, 0, 0, false}, {103, 0, 1, false}, {105, 0, 2, true}, {105, 1, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrapId * 10 + c.argument);
    WrapTile* wrap = place(EntityFactory::sharedEntityFactory()->createWrap(c.wrapId, 1, nullptr), 2, 1);
    auto heard = test::BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
    wrap->disappear(c.argument);
    ASSERT_EQ(heard->messages.size(), 2u);
    EXPECT_EQ(typeOf(heard->messages[0].get()), 22);
    EXPECT_EQ(typeOf(heard->messages[0].get(), "warpFruitdisapper"), c.kind);
    EXPECT_EQ(typeOf(heard->messages[1].get()), 10);
    EXPECT_EQ(typeOf(heard->messages[1].get(), "column"), 2);
    EXPECT_EQ(wrap->state, kEntityStateHit);
    EXPECT_EQ(wrap->isVisible(), c.visible);
    heard->stop();
  }
}

TEST_F(OlderTile, AWrapGivesItsFruitBackToTheBoardWithAFunctionalComponent) {
  FruitTile* fruit = EntityFactory::sharedEntityFactory()->createFruit(3);
  WrapTile* wrap = place(EntityFactory::sharedEntityFactory()->createWrap(101, 1, fruit), 4, 2);
  EXPECT_EQ(fruit->getParent(), wrap);
  engine::Ref<Tile> out = wrap->releaseInner();
  ASSERT_EQ(out.get(), fruit);
  tiles.push_back(out);
  EXPECT_EQ(fruit->getParent(), world.get());
  EXPECT_EQ(fruit->getPosition(), wrap->getPosition());
  EXPECT_EQ(fruit->state, kEntityStateSettled);
  EXPECT_NE(fruit->getFunctionalComponent(), nullptr);
  engine::test::ExpectLogged none("WrapTile::releaseInner m_pInnerTile is null.");
  EXPECT_EQ(wrap->releaseInner(), nullptr);
}

TEST_F(OlderTile, TheFruitDishStrikesTheTakenPiecesAndTheSoilWaitsForIt) {
  draw(
      "2 . 3 5 . . .\n"
      ". 4 . 1 . . .");
  FruitTile* tile = dish(2, 0, kExplodeFunctional, kDishEffect);
  auto done = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete}, tile->getFunctionalComponent());
  auto soil = test::BusRecorder::listen({kMsgGlobalEffectEmpty});
  auto bursts = test::BusRecorder::listen({kMsgFruitExplode}, board->tileAt(1, 0));

  tile->runSpecialFunction();
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 1);
  ThunderLayer* layer = thunder();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getBars().size(), 4u);  // one per piece around the dish
  // The functional's own run took them again.
  EXPECT_BOARD(board,
               "2 . 3*! 5*! . . .\n"
               ". 4*! . 1*! . . .");

  wait(0.95f);  // the bars have grown
  EXPECT_GE(layer->getBars().front()->getPercentage(), 90.0f);
  wait(1.1f);  // and shrunk back: the pieces burst
  for (auto [column, row] : {std::pair{1, 0}, std::pair{3, 0}, std::pair{2, 1}, std::pair{3, 1}}) {
    EXPECT_FALSE(board->tileAt(column, row)->isVisible()) << column << "," << row;
  }
  EXPECT_EQ(bursts->count(kMsgFruitExplode), 1);
  EXPECT_EQ(soil->count(kMsgGlobalEffectEmpty), 0);
  EXPECT_EQ(done->count(kMsgPlaySpecialEffectComplete), 0);

  wait(0.3f);  // a moment later the effect ends
  EXPECT_EQ(done->count(kMsgPlaySpecialEffectComplete), 1);
  EXPECT_EQ(soil->count(kMsgGlobalEffectEmpty), 1);
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 0);
  EXPECT_EQ(thunder(), nullptr);
  EXPECT_BOARD(board,
               "2 . . . . . .\n"
               ". . . . . . .");
  done->stop();
  soil->stop();
  bursts->stop();
}

TEST_F(OlderTile, ADishWithNothingToStrikeStillEnds) {
  FruitTile* tile = dish(3, 3, kExplodeFunctional, kDishEffect);
  auto soil = test::BusRecorder::listen({kMsgGlobalEffectEmpty});
  tile->runSpecialFunction();
  ASSERT_NE(thunder(), nullptr);
  EXPECT_TRUE(thunder()->getBars().empty());
  wait(0.5f);
  EXPECT_EQ(soil->count(kMsgGlobalEffectEmpty), 1);
  EXPECT_EQ(thunder(), nullptr);
  soil->stop();
}

TEST(ThunderLayerAngle, TheBarTurnsTowardsItsTarget) {
  struct Case {
    engine::Point to;
    float degrees;
  };
  const engine::Point dish{100, 100};
  const Case cases[] = {{{200, 100}, 180}, {{0, 100}, 360}, {{100, 200}, 270}, {{100, 0}, 90},
                        {{0, 0}, 315},     {{0, 200}, 45},  {{100, 100}, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(ThunderLayer::get(dish, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
  }
}

}  // namespace
}  // namespace kz
