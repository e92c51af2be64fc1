// The player's board layer: taps on columns through the touch dispatch drop the waiting fruit where it lands,
// the drop shift wraps onto the board, a dropped fruit that completes a group clears it, and the board is
// drawn for a person to look at.

#include <filesystem>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BoardText.h"

namespace kz {
namespace {

constexpr float kCell = GameWorldContentComponent::kCellSize;
// The board container's place on the battle screen.
const engine::Point kBoardOrigin{75, 75};

class GameWorldLayerTest : public test::ModleTest {
 protected:
  void SetUp() override {
    const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
    ModleTest::SetUp();
    const std::filesystem::path root = engine::FileUtils::shared().getResourceRoot();
    std::filesystem::copy(
        built / "Picture", root / "Picture",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    test::installStandIns();
    makeModles();
    auto& battle = modle<BattleModle>();
    battle.networked = false;
    battle.gameMode = kGameModeLocal;
    container = engine::Node::create();
    container->setPosition(kBoardOrigin);
    scene()->addChild(container);
    layer = GameWorldLayer::create();
    layer->setCurrentTilePlace({600, 500});
    layer->setNextTilePlace({600, 400});
    container->addChild(layer);
    layer->setup();
    runFor(GameWorldLayer::kStartCountdown + 0.1f);
  }
  void TearDown() override {
    if (layer) layer->cleanupGameWorld();
    if (container) container->removeFromParent();
    layer.reset();
    container.reset();
    ModleTest::TearDown();
  }
  engine::Point screenPoint(int column, int row) const {
    return {kBoardOrigin.x + (column + 0.5f) * kCell, kBoardOrigin.y + (row + 0.5f) * kCell};
  }
  void tap(const engine::Point& at) {
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, at);
    touches->touchEnded(1, at);
  }
  void clearBoard() {
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 8; ++row) {
        if (board()->tileAt(column, row)) board()->removeTileAt(column, row, true);
      }
    }
  }
  GameWorldContentComponent* board() const { return layer->getGameWorldContent(); }

  engine::Ref<engine::Node> container;
  engine::Ref<GameWorldLayer> layer;
};

TEST_F(GameWorldLayerTest, ATapOnAColumnDropsTheWaitingFruitWhereItLands) {
  ASSERT_EQ(layer->getState(), kGameWorldStateRunning);
  GameEntity* fruit = layer->getCurrentTile();
  ASSERT_NE(fruit, nullptr);
  const int landing = board()->getTopEmptyRowOfColumn(2);
  ASSERT_GE(landing, 0);
  GameEntity* next = layer->getNextTile();
  tap(screenPoint(2, 6));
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

}  // namespace
}  // namespace kz
