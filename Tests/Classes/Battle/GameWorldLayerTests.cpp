// The player's board layer: taps on columns through the touch dispatch drop the waiting fruit where it lands,
// the drop shift wraps onto the board, a dropped fruit that completes a group clears it, and the board is
// drawn for a person to look at.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/BoardWords.h"
#include "Classes/Network/KZNetwork.h"
#include "Engine/Files/FileUtils.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgRiseSoilReqEx.h"
#include "Tests/Classes/Battle/PlayerBoardTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Classes/Network/RequestTestFixture.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

class GameWorldLayerTest : public test::PlayerBoardTest {};

TEST_F(GameWorldLayerTest, ATapOnAColumnDropsTheWaitingFruitWhereItLands) {
  ASSERT_EQ(layer->getState(), kGameWorldStateRunning);
  // No group of the starting board clears under the fruit while it falls.
  clearBoard();
  GameEntity* fruit = layer->getCurrentTile();
  ASSERT_NE(fruit, nullptr);
  const int landing = board()->getTopEmptyRowOfColumn(2);
  ASSERT_GE(landing, 0);
  GameEntity* next = layer->getNextTile();
  const engine::Point waiting = fruit->getPosition();
  tap(screenPoint(2, 6));
  // The tap came between frames: the very next frame shows the fruit on its way.
  step();
  EXPECT_NE(fruit->getPosition(), waiting);
  runFor(1.0f);
  EXPECT_EQ(board()->tileAt(2, landing), fruit);
  EXPECT_EQ(layer->getCurrentTile(), next);
  // Above the top bar nothing drops.
  tap({kBoardOrigin.x + 2.5f * kCell, GameWorldLayer::kTouchTop + 10});
  runFor(1.0f);
  EXPECT_EQ(layer->getCurrentTile(), next);
}

TEST_F(GameWorldLayerTest, TheDropShiftWrapsOntoTheBoardWhateverItsSize) {
  struct Case {
    int shift, touched, expected;
  };
  for (const Case& c : {Case{2, 5, 0}, Case{1, 6, 0}, Case{9, 0, 2}, Case{-1, 0, 6}, Case{-15, 3, 2}}) {
    modle<BattleModle>().columnShift = c.shift;
    EXPECT_EQ(layer->dropColumnFor(c.touched), c.expected) << c.shift << " " << c.touched;
  }
  // Full columns are passed over, rightward; with every column full nothing drops.
  clearBoard();
  std::string columnsZeroAndOneFull;
  for (int row = 0; row < 8; ++row) columnsZeroAndOneFull += "1 2 . . . . .\n";
  test::fill(board(), columnsZeroAndOneFull, test::BoardKind::kPlayer);
  modle<BattleModle>().columnShift = 2;
  EXPECT_EQ(layer->dropColumnFor(5), 2);
  std::string full;
  for (int row = 0; row < 8; ++row) full += "1 2 1 2 1 2 1\n";
  clearBoard();
  test::fill(board(), full, test::BoardKind::kPlayer);
  EXPECT_EQ(layer->dropColumnFor(5), -1);
  modle<BattleModle>().columnShift = 0;
  EXPECT_EQ(layer->dropColumnFor(5), -1);
}

TEST_F(GameWorldLayerTest, ADropThatCompletesAGroupClearsIt) {
  // Two of the waiting fruit's kind in row 0 beside an empty column 0: the drop lands at (0, 0).
  const int fruitId = static_cast<int>(layer->getCurrentTile()->entityId);
  clearBoard();
  const std::string f = std::to_string(fruitId), o = std::to_string(fruitId == 1 ? 2 : 1);
  test::fill(board(), ". " + f + " " + f + " " + o + " " + o + " . .", test::BoardKind::kPlayer);
  tap(screenPoint(0, 5));
  runFor(3.0f);
  EXPECT_EQ(board()->tileAt(1, 0), nullptr);
  EXPECT_EQ(board()->tileAt(2, 0), nullptr);
  EXPECT_TRUE(board()->getActiveGroups()->empty());
}

TEST_F(GameWorldLayerTest, AFullBoardEndsOnlyWhenEveryShownPieceRestsAndOnlyOnce) {
  board()->stopAndRemoveAllActiveGroups();
  clearBoard();
  std::string drawing;
  for (int row = 0; row < GameWorldContentComponent::kRows; ++row) {
    drawing += row % 2 ? "1 2 1 2 1 2 1\n" : "2 1 2 1 2 1 2\n";
  }
  test::fill(board(), drawing, test::BoardKind::kPlayer);
  EXPECT_TRUE(layer->isGameEnd());
  GameEntity* piece = board()->tileAt(3, 4);
  piece->moving = true;
  EXPECT_FALSE(layer->isGameEnd());
  piece->setVisible(false);  // hidden pieces are not waited for
  EXPECT_TRUE(layer->isGameEnd());
  piece->setVisible(true);
  piece->moving = false;
  layer->doGameEnd();
  EXPECT_EQ(layer->getState(), kGameWorldStateEnded);
  EXPECT_FALSE(layer->isGameEnd());
  EXPECT_EQ(GameWorld::getItemSlotPosition(0), engine::Point(0, 0));
  EXPECT_EQ(GameWorld::getItemSlotPosition(1), engine::Point(450, 0));
  EXPECT_EQ(GameWorld::getItemSlotPosition(2), engine::Point(225, 0));
}

TEST_F(GameWorldLayerTest, TheBoardIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  const engine::test::Pixels frame = offscreen.draw(scene());
  const auto folder = engine::test::pictureFolder("pomupiku-battle");
  engine::test::writePicture((folder / "board.png").string(), frame.image());
  // A fruit of the starting board stands where the bottom-left cells are.
  EXPECT_NE(frame.at(0, 0), frame.at(static_cast<int>(kBoardOrigin.x + 37),
                                     static_cast<int>(kBoardOrigin.y + 37 + 2 * kCell)));
}

// The effect ids a tile has been given, through its stand-in tile effect.
std::vector<int> looksOf(GameEntity* tile) {
  auto* effect =
      dynamic_cast<test::StandInTileEffect*>(tile ? tile->getComponent("TileEffectComponent") : nullptr);
  return effect ? effect->added : std::vector<int>{};
}
bool hasCrushLook(GameEntity* tile) {
  const std::vector<int> looks = looksOf(tile);
  return std::count(looks.begin(), looks.end(), 38) > 0;
}

TEST_F(GameWorldLayerTest, TheCrushLookCoversTheBoardAndTheTilesThatComeWhileItLasts) {
  clearBoard();
  test::fill(board(), "1 2 . . . . .", test::BoardKind::kPlayer);
  layer->Crushchange();
  EXPECT_TRUE(layer->isCurse());
  EXPECT_TRUE(hasCrushLook(board()->tileAt(0, 0)));
  EXPECT_TRUE(hasCrushLook(board()->tileAt(1, 0)));
  GameEntity* dropped = layer->getCurrentTile();
  tap(screenPoint(4, 0));
  EXPECT_TRUE(hasCrushLook(dropped));
  layer->upSoil();
  EXPECT_TRUE(hasCrushLook(board()->tileAt(6, 0)));  // the new soil
  layer->FinishCruse();
  EXPECT_FALSE(layer->isCurse());
  runFor(1.0f);
  GameEntity* later = layer->getCurrentTile();
  tap(screenPoint(5, 0));
  EXPECT_FALSE(hasCrushLook(later));
}

// The player's soil lifts only what lies under a column's first hole, so fruits a stopped group left over a
// deep hole would hang in the air for several rises: they come down first.
TEST_F(GameWorldLayerTest, TheFruitsOfAGroupTheSoilStopsComeDownBeforeItRises) {
  clearBoard();
  test::fill(board(),
             "1 1 1 . . . .\n"
             "4 2 3 . . . .\n"
             "3 4 2 . . . .\n"
             "2 3 4 . . . .\n",
             test::BoardKind::kPlayer);
  ASSERT_EQ(board()->checkActiveStatus(), 1);
  for (int column = 0; column < 3; ++column) {
    for (int row : {1, 2}) board()->removeTileAt(column, row, true);
  }
  layer->upSoil();
  for (int column = 0; column < 3; ++column) {
    ASSERT_NE(board()->tileAt(column, 2), nullptr) << column;
    EXPECT_EQ(board()->tileAt(column, 2)->entityId, 1u) << column;
    EXPECT_EQ(board()->tileAt(column, 3), nullptr) << column;
  }
}

TEST_F(GameWorldLayerTest, APetWithTheSoilTalentChangesTheSoilPeriodByPercentOrSeconds) {
  struct Case {
    int talent, valueType, value;
    float duration;
  };
  // The default tuning gives 4 s (0.2 x 100 / 5).
  for (const Case& c : {Case{4, 1, 50, 6.0f}, Case{4, 2, 3, 7.0f}, Case{3, 1, 50, 4.0f}}) {
    auto& player = modle<UserModle>();
    player.talentId = c.talent;
    player.talentList = {c.talent, c.valueType, c.value, 0, 0, 0};
    auto board = engine::Ref<GameWorldLayer>(GameWorldLayer::create());
    container->addChild(board);
    board->setup();
    EXPECT_FLOAT_EQ(board->getSoilDuration(), c.duration) << c.talent << " " << c.valueType;
    EXPECT_FLOAT_EQ(board->getSoilCountdown(), c.duration);
    board->cleanupGameWorld();
    board->removeFromParent();
  }
}

// A soil tick takes 1 % of the period at the starting speed, whatever the talent made the period, so the soil
// rises on the 100th tick (20 s) and on every 100th after it, with the bar at 1 % on the tick before. An
// attack that takes 40 % off brings the next rise 40 ticks sooner.
TEST_F(GameWorldLayerTest, TheSoilRisesOnTheHundredthTickWithOrWithoutATalentOrSoonerAfterAnAttack) {
  struct Case {
    const char* name;
    int talent, valueType, value;
    int attackAfter;  // the tick after which the attack comes, 0 for none
    std::vector<int> rises;
  };
  constexpr float kAttack = -8.0f;  // x the speed 5 / 100: 40 % of the period
  layer->cleanupGameWorld();        // the fixture's own board keeps still
  const test::LogLines log;
  auto risen = [&] { return std::ranges::count(log.lines(), std::string("upSoil:")); };
  for (const Case& c : {Case{"no talent", 0, 0, 0, 0, {100, 200}}, Case{"per cent", 4, 1, 50, 0, {100, 200}},
                        Case{"seconds", 4, 2, 3, 0, {100, 200}}, Case{"attack", 0, 0, 0, 10, {60, 160}}}) {
    auto& player = modle<UserModle>();
    player.talentId = c.talent;
    player.talentList = {c.talent, c.valueType, c.value, 0, 0, 0};
    int ticks = 0;
    bool attacked = false, attacking = false;
    const auto before = risen();
    std::vector<int> rises;
    std::vector<float> bar(1, 100);  // by tick
    auto board = engine::Ref<GameWorldLayer>(GameWorldLayer::create());
    board->setProgress([&](float percent) {
      if (attacking) return;
      ++ticks;
      bar.push_back(percent);
      if (risen() - before > static_cast<long>(rises.size())) rises.push_back(ticks);
    });
    container->addChild(board);
    board->setup();
    while (ticks < c.rises.back()) {
      step();
      if (c.attackAfter > 0 && ticks == c.attackAfter && !attacked) {
        attacked = attacking = true;
        board->updateSoilUpTime(kAttack);
        attacking = false;
      }
    }
    EXPECT_EQ(rises, c.rises) << c.name;
    for (int tick : c.rises) {
      EXPECT_FLOAT_EQ(bar[tick], 100) << c.name << " " << tick;
      EXPECT_NEAR(bar[tick - 1], 1, 1e-3) << c.name << " " << tick;
    }
    board->cleanupGameWorld();
    board->removeFromParent();
  }
}

TEST_F(GameWorldLayerTest, AnItemWithUsesLeftIsFreeAgainAfterItsEffectAndItsLastUseTakesItAway) {
  // Item 2 has two uses in the shipped table; the player carries five in slot 0 (column 0).
  modle<UserModle>().setSlotItem(0, 2, 5);
  auto board = engine::Ref<GameWorldLayer>(GameWorldLayer::create());
  container->addChild(board);
  board->setup();
  GameEntity* item = nullptr;
  for (engine::Node* child : board->getChildren()) {
    auto* entity = dynamic_cast<GameEntity*>(child);
    if (entity && entity->category == kCategoryItem) item = entity;
  }
  ASSERT_NE(item, nullptr);
  engine::Ref<GameEntity> held(item);
  EXPECT_EQ(item->itemUses, 2);
  auto useOnce = [&] {
    ASSERT_TRUE(board->triggerItemUse(0, 0));
    item->specialRunning = true;  // its effect runs
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUseItemComplete, nullptr, item);
  };
  useOnce();
  EXPECT_EQ(item->itemUses, 1);
  EXPECT_FALSE(item->specialRunning);
  EXPECT_EQ(item->getParent(), board.get());
  useOnce();
  EXPECT_EQ(item->getParent(), nullptr);
  EXPECT_FALSE(board->canTriggerItemUse(0, 0));
  EXPECT_EQ(modle<BattleModle>().getItemSlotData(0).useCount, 4);
  board->cleanupGameWorld();
  board->removeFromParent();
}

TEST_F(GameWorldLayerTest, TakingAUseFromTheItemsOnTheBoardLowersTheirBattleCounts) {
  // Items 1 and 2 in the first and third of the player's slots: the battle's first two slots.
  modle<UserModle>().setSlotItem(0, 2, 5);
  modle<UserModle>().setSlotItem(2, 1, 3);
  auto board = engine::Ref<GameWorldLayer>(GameWorldLayer::create());
  container->addChild(board);
  board->setup();
  board->decreaseItemUseTimes();
  BattleModle& battle = modle<BattleModle>();
  EXPECT_EQ(battle.getItemSlotData(0).useCount, 4);
  EXPECT_EQ(battle.getItemSlotData(1).useCount, 2);
  board->cleanupGameWorld();
  board->removeFromParent();
}

// A battle against another player: the board's reports go to a client that keeps them.
class PlayerBoardReportsTest : public test::PlayerBoardTest {
 protected:
  void prepareBattle(BattleModle& battle) override { playAgainstAPlayer(battle, &client); }
  // The soil rows reported since the last look.
  std::vector<Oro::DiraduvER::Protocol::CSMsgRiseSoilReq> soilReports() {
    std::vector<Oro::DiraduvER::Protocol::CSMsgRiseSoilReq> rows;
    for (const auto& message : client.sent) {
      if (message->getId() != Oro::DiraduvER::Protocol::CSMsgRiseSoilReqEx::kId) continue;
      rows.emplace_back().ParseFromString(message->getMessage()->SerializeAsString());
    }
    client.sent.clear();
    return rows;
  }

  test::RecordingClient client;
};

TEST_F(PlayerBoardReportsTest, ASoilRiseReportsAllSevenColumnsAndAFullOneAsNoSoil) {
  clearBoard();
  // Columns 2 and 5 full, in kinds that make no group.
  std::string twoFull;
  for (int row = 0; row < GameWorldContentComponent::kRows; ++row) {
    twoFull += row % 2 ? ". . 1 . . 2 .\n" : ". . 2 . . 1 .\n";
  }
  test::fill(board(), twoFull, test::BoardKind::kPlayer);
  client.sent.clear();
  layer->upSoil();

  const auto rows = soilReports();
  ASSERT_EQ(rows.size(), 1u);
  const auto& soils = rows[0].soils();
  ASSERT_EQ(soils.size(), GameWorldContentComponent::kColumns);
  const auto& entities = modle<EntityModle>();
  for (int column = 0; column < GameWorldContentComponent::kColumns; ++column) {
    SCOPED_TRACE(column);
    const auto& entry = soils[column];
    ASSERT_TRUE(entry.has_insideelem());
    int soilId = 0, soilColumn = 0, soilRow = 0, category = 0, innerId = 0, functionalId = 0;
    BoardWords::packSoil(entry.soil(), &soilId, &soilColumn, &soilRow);
    BoardWords::packInsideElem(entry.insideelem(), &category, &innerId, &functionalId);
    if (column == 2 || column == 5) {
      // Nothing rose: the cell bytes repeat the entry before, and the column is as it was.
      EXPECT_EQ(soilId, 0);
      EXPECT_EQ(entry.insideelem(), 0);
      EXPECT_EQ(entry.soil() & 0xFFFF, soils[column - 1].soil() & 0xFFFF);
      EXPECT_EQ(board()->tileAt(column, 0)->category, kCategoryFruit);
      continue;
    }
    EXPECT_EQ(soilId, innerId != 0 ? entities.getSoilWithFruitWrapId() : entities.getSoilWrapId());
    EXPECT_EQ(soilColumn, column);
    EXPECT_EQ(soilRow, 0);
    EXPECT_EQ(category, kCategoryFruit);
    EXPECT_EQ(functionalId, 0);
  }

  // With every column full nothing rises, and all seven columns are still told.
  clearBoard();
  std::string full;
  for (int row = 0; row < GameWorldContentComponent::kRows; ++row) {
    full += row % 2 ? "1 2 1 2 1 2 1\n" : "2 1 2 1 2 1 2\n";
  }
  test::fill(board(), full, test::BoardKind::kPlayer);
  const std::string allFull = test::print(board());
  layer->upSoil();
  const auto fullRows = soilReports();
  ASSERT_EQ(fullRows.size(), 1u);
  ASSERT_EQ(fullRows[0].soils_size(), GameWorldContentComponent::kColumns);
  for (const auto& entry : fullRows[0].soils()) {
    EXPECT_EQ(entry.soil(), 0);
    EXPECT_EQ(entry.insideelem(), 0);
  }
  EXPECT_EQ(test::print(board()), allFull);
}

}  // namespace
}  // namespace kz
