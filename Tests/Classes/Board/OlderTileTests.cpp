// The older sprite tiles on a board drawn in text: a tile's explosions and its one run of its special
// function, a wrap's break looks by wrap id, and the fruit dish's lightning from an older tile to the pieces
// its functional takes, ending with the pieces off the board and the soil free to rise.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/EffectComponent.h"
#include "Classes/Components/Effects/ThunderLayer.h"
#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Classes/Components/Functionals/ItemFunctionalComponent.h"
#include "Classes/Config/DataTable.h"
#include "Classes/Entities/EntityFactory.h"
#include "Classes/Entities/FruitTile.h"
#include "Classes/Entities/ItemTile.h"
#include "Classes/Entities/SkillTile.h"
#include "Classes/Entities/SoilTile.h"
#include "Classes/Entities/WrapTile.h"
#include "Classes/Modles/BattleModle.h"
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

// Makes older tiles through EntityFactory, sets them off and follows the messages, states and
// looks that result. The fixture writes short looks, tables and pictures, starts the delayed
// messages and lends the factory its world; place() then stands a tile in a cell of that world
// without entering it on the board. Recorders have to listen before the action, since many reports
// go out during the call itself, while the rest need wait(). The longest path is the fruit dish's:
// its run puts up the lightning, the struck pieces burst, and only the end of the effect takes
// them off the board and reports that no effect is left.
constexpr int kExplodeFunctional = 1;
constexpr int kDishEffect = 3;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Reads one whole number from a message's payload. The default key gives the effect's type; other
// keys such as "column" or "relationId" go through the same helper.
int typeOf(const CCMessage* message, const char* key = "type") {
  return DictionaryUtil(dynamic_cast<engine::Dictionary*>(message->getData())).getInt(key);
}

// Both timelines last 0.2 s, so a wait of 0.3 s in the tests outlasts a look.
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
                             "ccb/effect/pkz_fruit_dish_effect_b.ccbi", "ccb/Effects/pkz_effect_141.ccbi",
                             "ccb/Effects/pkz_star_effect_a.ccbi", "ccb/Effects/pkz_effect_142.ccbi"}) {
      files.writePackaged(look, kShortLook);
    }
    // ICD 5 keeps skill 31 cooling down when a test touches a second tile of it 0.3 s after the
    // first. Res names the picture that is written further down.
    files.writeTable(
        DataTable::kSkill,
        test::dict({{"31", test::row({{"Id", "31"}, {"ICD", "5"}, {"Target", "2"}, {"Res", "31.png"}})}}));
    // Effect 10 comes back as the type of the item's effect message, and NeedTarget 1 as
    // isNeedTarget().
    files.writeTable(DataTable::kItem,
                     test::dict({{"5", test::row({{"Id", "5"}, {"Effect", "10"}, {"NeedTarget", "1"}})}}));
    for (const char* picture : {ThunderLayer::kBarPicture, "Picture/PNG/Entities/31.png"}) {
      const std::filesystem::path path =
          std::filesystem::path(engine::FileUtils::shared().getResourceRoot()) / picture;
      // The folders have to exist before the picture can be saved into them.
      std::filesystem::create_directories(path.parent_path());
      // Writes an opaque white picture of 80 by 40, four bytes to a pixel. In this void function a
      // failed ASSERT_ leaves writeTables() at once.
      ASSERT_TRUE(
          engine::savePng(engine::Image{std::vector<uint8_t>(80 * 40 * 4, 255), 80, 40}, path.string()));
    }
  }

  void SetUp() override {
    DispatcherTest::SetUp();
    DelayMessageManager::sharedDelayMessageManager()->start();
    // The factory is shared and gets the bare world pointer, so TearDown() has to take it back
    // before the world goes.
    EntityFactory::sharedEntityFactory()->setGameWorld(world.get());
  }

  void TearDown() override {
    // Components are cleaned up while their tile is still held, and the references are dropped
    // before the base fixture tears down the world. This order also covers tiles that a test has
    // already taken out of the world.
    for (const auto& tile : tiles) {
      tile->cleanupComponents();
      tile->removeFromParent();
    }
    tiles.clear();
    EntityFactory::sharedEntityFactory()->setGameWorld(nullptr);
    DelayMessageManager::sharedDelayMessageManager()->cleanup();
    DispatcherTest::TearDown();
  }

  // Stands a tile in its cell as already settled, with no move and no entry on the board. The
  // reference kept in tiles holds it alive after it leaves the world, so a test can still ask for
  // its parent or state.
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
    // The functional component has to exist first, because the change of type reaches it as a
    // message; set earlier, the type would find no component to tell.
    EntityFactory::sharedEntityFactory()->setupTileFunctionalComponent(tile);
    tile->setFunctionalType(functional, effect);
    return tile;
  }

  // Finds the lightning by its class among the world's children. Null means that no lightning is
  // up, which the tests use to see that it has ended.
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
    // Counted before the explosion, so that the dish's variant can be shown to add no child to the
    // world.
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
    // The centre of cell (3,4): 3 * 75 + 37.5 = 262.5 and 4 * 75 + 37.5 = 337.5.
    EXPECT_EQ(dynamic_cast<CCPointValue*>(payload->objectForKey("position"))->getValue(),
              engine::Point(262.5f, 337.5f));
    EXPECT_EQ(heard->messages[1]->getType(), kMsgTileDisappeared);
    EXPECT_EQ(heard->messages[1]->getSender(), tile);
    if (dishExplosion) {
      EXPECT_EQ(world->getChildren().size(), drawn);
    }
    // Stopped at the end of each pass, so it does not go on hearing the explosion of the next one.
    heard->stop();
  }
}

TEST_F(OlderTile, TheSpecialFunctionRunsOnceAndAPlainTileAsksForNothing) {
  FruitTile* plain = place(EntityFactory::sharedEntityFactory()->createFruit(2), 0, 0);
  auto heard = test::BusRecorder::listen({kMsgPlaySpecialEffect, kMsgExecFunction}, bus()->getBusObject());
  plain->runSpecialFunction();
  // Even without a functional the run is marked as done and the tile counts as hit; it only sends
  // no request.
  EXPECT_TRUE(plain->specialRun);
  EXPECT_EQ(plain->state, kEntityStateHit);
  EXPECT_TRUE(heard->messages.empty());
  {
    // The guard lives in its own block, so the log line is expected from the second call alone.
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
  // The look follows the wrap id, and only the two rows for 105 show the argument at work: 0 gives
  // kind 2 and 1 gives kind 3. Wraps 102 and 103 are hidden at once, while the others stay
  // visible.
  const Case cases[] = {
      {101, 0, 4, true}, {102, 0, 0, false}, {103, 0, 1, false}, {105, 0, 2, true}, {105, 1, 3, true}};
  for (const Case& c : cases) {
    // Joins id and argument into one number, so the two cases of 105 read as 1050 and 1051 in a
    // failure.
    SCOPED_TRACE(c.wrapId * 10 + c.argument);
    WrapTile* wrap = place(EntityFactory::sharedEntityFactory()->createWrap(c.wrapId, 1, nullptr), 2, 1);
    auto heard = test::BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
    wrap->disappear(c.argument);
    // Two effects in a fixed order: type 22 with the kind of break look, then type 10 with the
    // wrap's column.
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
  // The reference keeps the fruit alive once the wrap has let go of it.
  engine::Ref<Tile> out = wrap->releaseInner();
  ASSERT_EQ(out.get(), fruit);
  // The fruit did not come through place(), so it is added here for TearDown() to clean up.
  tiles.push_back(out);
  EXPECT_EQ(fruit->getParent(), world.get());
  EXPECT_EQ(fruit->getPosition(), wrap->getPosition());
  EXPECT_EQ(fruit->state, kEntityStateSettled);
  EXPECT_NE(fruit->getFunctionalComponent(), nullptr);
  engine::test::ExpectLogged none("WrapTile::releaseInner m_pInnerTile is null.");
  // A second release finds no inner tile: it logs the fact and returns null.
  EXPECT_EQ(wrap->releaseInner(), nullptr);
}

TEST_F(OlderTile, TheFruitDishStrikesTheTakenPiecesAndTheSoilWaitsForIt) {
  draw(
      "2 . 3 5 . . .\n"
      ". 4 . 1 . . .");
  // The dish stands in the empty cell (2,0). Its reach of one cell covers columns 1 to 3, so it
  // takes the 4, the 1, the 3 and the 5; the 2 at (0,1) is two columns away and has to survive.
  FruitTile* tile = dish(2, 0, kExplodeFunctional, kDishEffect);
  auto done = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete}, tile->getFunctionalComponent());
  auto soil = test::BusRecorder::listen({kMsgGlobalEffectEmpty});
  // The piece is looked up now, while it is still on the board.
  auto bursts = test::BusRecorder::listen({kMsgFruitExplode}, board->tileAt(1, 0));

  tile->runSpecialFunction();
  // The count stays at 1 while the lightning plays; the soil gets its all-clear only after it is
  // back at 0.
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 1);
  ThunderLayer* layer = thunder();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getBars().size(), 4u);  // one per piece around the dish
  // The functional's own run took them again.
  EXPECT_BOARD(board,
               "2 . 3*! 5*! . . .\n"
               ". 4*! . 1*! . . .");

  wait(0.95f);  // the bars have grown
  // A lower bound and not an exact 100, since the wait need not end on the moment when a bar is
  // full.
  EXPECT_GE(layer->getBars().front()->getPercentage(), 90.0f);
  wait(1.1f);  // and shrunk back: the pieces burst
  for (auto [column, row] : {std::pair{1, 0}, std::pair{3, 0}, std::pair{2, 1}, std::pair{3, 1}}) {
    // The pieces are hidden here but still on the board, as tileAt() finds them. They leave it
    // only when the effect ends.
    EXPECT_FALSE(board->tileAt(column, row)->isVisible()) << column << "," << row;
  }
  EXPECT_EQ(bursts->count(kMsgFruitExplode), 1);
  // The burst alone must not free the soil: at about 2.05 s neither the all-clear nor the
  // completion has gone out.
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
  // The lightning layer is made even without pieces to strike, just with no bars.
  EXPECT_TRUE(thunder()->getBars().empty());
  // With no bars to grow and shrink, the effect ends within half a second. If it never ended, the
  // effect count would stay up and the soil would wait for good.
  wait(0.5f);
  EXPECT_EQ(soil->count(kMsgGlobalEffectEmpty), 1);
  EXPECT_EQ(thunder(), nullptr);
  soil->stop();
}

TEST_F(OlderTile, AMoveEndsWithTheReportOfTheTilesState) {
  struct Case {
    int before, after;
    unsigned report;
  };
  // A move ends by the state the tile had: a new tile becomes entering, an entering one settles,
  // and a settled or hit one keeps its state. Each of the first two steps has its own report; the
  // others share kMsgMoveToCellComplete.
  const Case cases[] = {{kEntityStateNew, kEntityStateEntering, kMsgMoveToPrepareComplete},
                        {kEntityStateEntering, kEntityStateSettled, kMsgMoveToGameWorldComplete},
                        {kEntityStateSettled, kEntityStateSettled, kMsgMoveToCellComplete},
                        {kEntityStateHit, kEntityStateHit, kMsgMoveToCellComplete}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    FruitTile* tile = place(EntityFactory::sharedEntityFactory()->createFruit(2), 1, 5);
    tile->state = c.before;
    auto heard = test::BusRecorder::listen(
        {kMsgMoveToPrepareComplete, kMsgMoveToGameWorldComplete, kMsgMoveToCellComplete});
    tile->moveToCell(1, 2);
    EXPECT_TRUE(tile->movePending);
    // The fall from row 5 to row 2 takes 0.05 s for each of its 3 rows, and one more 0.05 s is
    // allowed as a margin.
    wait(3 * 0.05f + 0.05f);
    EXPECT_FALSE(tile->movePending);
    // The centre of cell (1,2): 75 + 37.5 = 112.5 and 2 * 75 + 37.5 = 187.5.
    EXPECT_EQ(tile->getPosition(), engine::Point(112.5f, 187.5f));
    ASSERT_EQ(heard->messages.size(), 1u);
    EXPECT_EQ(heard->messages[0]->getType(), c.report);
    EXPECT_EQ(heard->messages[0]->getSender(), tile);
    EXPECT_EQ(tile->state, c.after);
    heard->stop();
  }
  // Taken off the scene mid-move, a tile still reports the end of its move.
  FruitTile* leaving = place(EntityFactory::sharedEntityFactory()->createFruit(2), 0, 6);
  auto heard = test::BusRecorder::listen({kMsgMoveToCellComplete});
  leaving->moveToCell(0, 0);
  leaving->removeFromParent();
  // The report comes from the removal itself, before any time has passed; whoever waits for the
  // move would otherwise wait for ever.
  EXPECT_EQ(heard->count(kMsgMoveToCellComplete), 1);
  // Longer than the 0.3 s that six rows would take, so a second report from the cancelled move
  // would have shown up.
  wait(0.5f);
  EXPECT_EQ(heard->count(kMsgMoveToCellComplete), 1);
  heard->stop();
}

TEST_F(OlderTile, AChangedFunctionalTypeReachesTheTilesTwoComponents) {
  FruitTile* tile = place(EntityFactory::sharedEntityFactory()->createFruit(2), 1, 1);
  EntityFactory::sharedEntityFactory()->setupTileFunctionalComponent(tile);
  EXPECT_EQ(tile->getComponent("Component"), tile->getEffectComponent());  // filed under its own name
  auto looks = test::BusRecorder::listen({kMsgChangeEffect}, tile->getEffectComponent());
  auto functions = test::BusRecorder::listen({kMsgChangeFunction}, tile->getFunctionalComponent());
  tile->setFunctionalType(kExplodeFunctional);
  tile->setFunctionalType(kExplodeFunctional);  // unchanged: nothing more
  ASSERT_EQ(looks->messages.size(), 1u);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(looks->messages[0]->getData())->getValue(), kExplodeFunctional);
  ASSERT_EQ(functions->messages.size(), 1u);
  ASSERT_NE(tile->getFunctionalComponent()->getFunctional(), nullptr);
  EXPECT_EQ(tile->getFunctionalComponent()->getFunctional()->getFunctionalId(), kExplodeFunctional);
  // The functional also learns which fruit it sits on: 2 is the tile's entity id.
  EXPECT_EQ(tile->getFunctionalComponent()->getFunctional()->getTileEntityId(), 2);
  looks->stop();
  functions->stop();
}

TEST_F(OlderTile, AnItemCoversItsTileUntilItGivesItBackAndPlaysItsEffectOnce) {
  FruitTile* fruit = EntityFactory::sharedEntityFactory()->createFruit(3);
  ItemTile* item = place(EntityFactory::sharedEntityFactory()->createItem(5, fruit), 2, 0);
  EXPECT_EQ(item->category, kCategoryItem);
  // Covering puts the fruit back to the new state and hides it; releaseInner() below undoes both.
  EXPECT_EQ(fruit->state, kEntityStateNew);
  EXPECT_FALSE(fruit->isVisible());
  EntityFactory::sharedEntityFactory()->setupItemFunctionalCompComponent(item);
  // Setting up the component also marks the item with the item functional, so no test sets the
  // type by hand.
  EXPECT_EQ(item->functionalType, Tile::kItemFunctional);
  auto* component = dynamic_cast<ItemFunctionalComponent*>(item->getFunctionalComponent());
  ASSERT_NE(component, nullptr);
  EXPECT_TRUE(component->isNeedTarget());

  auto effects = test::BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
  auto runs = test::BusRecorder::listen({kMsgExecFunction}, component);
  // 77 is an arbitrary mark that must come back as relationId. The second call passes 78, which
  // must not appear anywhere.
  item->runSpecialFunction(77);
  {
    engine::test::ExpectLogged again("runSpecialFunction function is runed");
    item->runSpecialFunction(78);
  }
  ASSERT_EQ(effects->messages.size(), 1u);
  EXPECT_EQ(typeOf(effects->messages[0].get()), 10);
  EXPECT_EQ(typeOf(effects->messages[0].get(), "relationId"), 77);
  ASSERT_EQ(runs->messages.size(), 1u);
  // The run is told the item's own column, 2, as place() set it.
  EXPECT_EQ(typeOf(runs->messages[0].get(), "column"), 2);
  effects->stop();
  runs->stop();

  engine::Ref<Tile> back = item->releaseInner();
  EXPECT_EQ(back.get(), fruit);
  EXPECT_EQ(fruit->state, kEntityStateSettled);
  EXPECT_TRUE(fruit->isVisible());
  EXPECT_EQ(item->getInnerTile(), nullptr);
}

TEST_F(OlderTile, ASkillTileFiresItsSkillOnceAndLeavesItsSlot) {
  modle<BattleModle>().skillSlots[1] = 31;
  SkillTile* first = EntityFactory::sharedEntityFactory()->createSkill(31);
  // The tile's slot has to match the entry in skillSlots, since its use is expected to set that
  // entry to -1.
  first->skillSlot = 1;
  world->addChild(first);
  tiles.emplace_back(first);
  auto heard = test::BusRecorder::listen({kMsgPlayGlobalEffect, kMsgUseSkill, kMsgSelfSkillUse});
  auto effects = test::BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
  first->onTouch();
  ASSERT_EQ(effects->messages.size(), 1u);
  // The effect of type 23 starts with the touch itself; the use is checked after the look has had
  // time to end.
  EXPECT_EQ(typeOf(effects->messages[0].get()), 23);
  EXPECT_EQ(typeOf(effects->messages[0].get(), "skillTileID"), 31);
  wait(0.3f);  // the use look ends
  EXPECT_EQ(heard->count(kMsgUseSkill), 1);
  EXPECT_EQ(heard->count(kMsgSelfSkillUse), 1);  // not an opponent-only skill
  // The tile has left the world, but the reference in tiles still holds it, so its parent can be
  // read.
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(modle<BattleModle>().skillSlots[1], -1);
  // Its use goes where the battle's link sends it: offline to the relay, never to the server.
  EXPECT_EQ(reports, (std::vector<std::string>{"link.sendSkillAttackAI 31 " + std::to_string(first->column) +
                                               "," + std::to_string(first->row)}));

  // Cooling down, a second tile of the skill refuses.
  SkillTile* second = EntityFactory::sharedEntityFactory()->createSkill(31);
  world->addChild(second);
  tiles.emplace_back(second);
  second->onTouch();
  wait(0.3f);
  // Both counts stay at the first tile's totals, and the refused tile keeps its place in the
  // world.
  EXPECT_EQ(effects->messages.size(), 1u);
  EXPECT_EQ(heard->count(kMsgUseSkill), 1);
  EXPECT_NE(second->getParent(), nullptr);
  heard->stop();
  effects->stop();
}

TEST_F(OlderTile, TheFactoryMakesATileOfEachCategoryFromItsRow) {
  EntityFactory* factory = EntityFactory::sharedEntityFactory();
  engine::Ref<Tile> fruit = factory->createTile(2, kCategoryFruit, kExplodeFunctional);
  ASSERT_NE(dynamic_cast<FruitTile*>(fruit.get()), nullptr);
  EXPECT_EQ(fruit->functionalType, kExplodeFunctional);
  // A wrap category gives a SoilTile here, and with no inner fruit named it comes out empty.
  engine::Ref<Tile> soil = factory->createTile(101, kCategoryWrap, 0);
  ASSERT_NE(dynamic_cast<SoilTile*>(soil.get()), nullptr);
  EXPECT_EQ(static_cast<SoilTile*>(soil.get())->getInnerTile(), nullptr);
  engine::Ref<Tile> skill = factory->createTile(31, kCategorySkill, 0);
  EXPECT_NE(dynamic_cast<SkillTile*>(skill.get()), nullptr);
  // createTile() makes no items and gives null for them; the item test gets its tile from
  // createItem(), which also takes the covered fruit.
  EXPECT_EQ(factory->createTile(5, kCategoryItem, 0), nullptr);
  engine::Ref<SoilTile> filled = factory->createSoil(101, 1, 3, 0, 9);
  ASSERT_NE(filled->getInnerTile(), nullptr);
  EXPECT_EQ(filled->getInnerTile()->entityId, 3u);
  // The inner fruit sits at the centre of a single cell, measured within the soil tile and not on
  // the board.
  EXPECT_EQ(filled->getInnerTile()->getPosition(), engine::Point(37.5f, 37.5f));
  // These tiles never went through place(), so TearDown() does not know them and their components
  // are cleaned up here. The cast gives the list one element type.
  for (Tile* tile : {fruit.get(), soil.get(), skill.get(), static_cast<Tile*>(filled.get())}) {
    tile->cleanupComponents();
  }
}

TEST(ThunderLayerAngle, TheBarTurnsTowardsItsTarget) {
  struct Case {
    engine::Point to;
    float degrees;
  };
  const engine::Point dish{100, 100};
  // A target straight to the right gives 180 and one straight to the left 360, not 0. The result
  // is 0 when both points are the same and there is no direction to turn to.
  const Case cases[] = {{{200, 100}, 180}, {{0, 100}, 360}, {{100, 200}, 270}, {{100, 0}, 90},
                        {{0, 0}, 315},     {{0, 200}, 45},  {{100, 100}, 0}};
  for (const Case& c : cases) {
    // The comparison allows a thousandth of a degree for rounding in the float arithmetic.
    EXPECT_NEAR(ThunderLayer::get(dish, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
  }
}

}  // namespace
}  // namespace kz
