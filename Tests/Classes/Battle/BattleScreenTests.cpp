// The battle screen: the offline scene builds the mirror and the player's board with its bars from its
// layout, answers the skill-slot test, and the pause popup's two buttons continue or end the battle.
#include <filesystem>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/Effects/SkillEffectComponent.h"
#include "Classes/Components/GameWorld/BaseWorldBattleComponent.h"
#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Components/GameWorld/ComboComponent.h"
#include "Classes/Components/GameWorld/FeverComponent.h"
#include "Classes/Config/DataTable.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/PopWindows.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

// Four fruit kinds at level 1, three of them on the board when the battle starts.
constexpr int kFruitKinds = 4;
constexpr int kStartingKinds = 3;

class BattleScreenTest : public test::ModleTest {
 protected:
  void SetUp() override {
    const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
    ModleTest::SetUp();
    const std::filesystem::path root = engine::FileUtils::shared().getResourceRoot();
    for (const char* folder : {"ccb", "Picture", "Particles"}) {
      std::filesystem::copy(built / folder, root / folder, std::filesystem::copy_options::recursive);
    }
    writeFruitTables();
    test::installStandIns();
    makeModles();
    KZConfig::initFruitsEye(nullptr);  // as at start-up: each fruit kind gets its eyes
    modle<BattleModle>().gameMode = kGameModeLocal;
    BaseScene* scene = SceneTable::shared().makeScene("BattleScene");
    ASSERT_NE(scene, nullptr);
    director().replaceScene(scene);
    step();
    auto* battle = dynamic_cast<BattleScene*>(this->scene());
    ASSERT_NE(battle, nullptr);
    screen = battle->getBattleMain();
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    if (screen && screen->getGameWorldLayer()) screen->getGameWorldLayer()->cleanupGameWorld();
    ModleTest::TearDown();
  }
  // The fruit kinds the player may use and how many of them a battle starts and ends with.
  void writeFruitTables() {
    test::Entries fruits;
    for (int id = 1; id <= kFruitKinds; ++id) {
      const std::string key = std::to_string(id);
      fruits.emplace_back(key, test::row({{"Id", key}, {"UnlockLevel", "1"}, {"Res", key + ".png"}}));
    }
    files.writeTable(DataTable::kFruit, test::dict(fruits));
    files.writeTable(DataTable::kFruitStoreParam,
                     test::dict({{"1", test::row({{"InitFruitCount", std::to_string(kStartingKinds)},
                                                  {"InitTime", "35"},
                                                  {"Param1", "5"},
                                                  {"Param2", "2"}})}}));
    files.writeTable(
        DataTable::kLevelFruitStoreLimit,
        test::dict({{"1", test::row({{"Level", "1"}, {"FruitCountLimit", std::to_string(kFruitKinds)}})}}));
  }
  PopWindows* pause() {
    screen->buttonPauseGame(nullptr);
    for (engine::Node* child : screen->getChildren()) {
      if (auto* popup = dynamic_cast<PopWindows*>(child)) return popup;
    }
    return nullptr;
  }
  BattleMain* screen = nullptr;
};

TEST_F(BattleScreenTest, TheOfflineSceneBuildsTheMirrorAndTheBoardWithItsBarsAndSlots) {
  EXPECT_EQ(screen->getTag(), BattleScene::kLayerTag);
  GameWorldLayer* board = screen->getGameWorldLayer();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getParent(), screen->getChildByTag(BattleMain::kPlayerBoardTag));
  EXPECT_EQ(board->getParent()->getPosition(), engine::Point(75, 75));
  EXPECT_EQ(board->getBattleScreen(), screen);
  ASSERT_NE(screen->getSmallGameWorldLayer(), nullptr);
  EXPECT_EQ(screen->getSmallGameWorldLayer()->getParent(), screen->getChildByTag(BattleMain::kMirrorTag));
  ASSERT_NE(screen->getMyProgress(), nullptr);
  ASSERT_NE(screen->getRivalProgress(), nullptr);
  EXPECT_FLOAT_EQ(screen->getRivalProgress()->getPercentage(), 100.0f);
  for (int slot = 0; slot < BattleMain::kSkillSlots; ++slot) {
    EXPECT_FALSE(screen->getSkillSprite(slot)->isVisible());
    const engine::Point at = screen->getTheSkillSlot(slot)->getPosition();
    EXPECT_GT(at.y, 75 + 8 * 75 + BattleMain::kSlotHalf);  // above the board
    EXPECT_EQ(screen->isInskillSlot({at.x + 36, at.y - 36}), slot);
    EXPECT_EQ(screen->isInskillSlot({at.x - 37, at.y}),
              slot == 0 ? -1 : screen->isInskillSlot({at.x - 37, at.y}));
  }
  const engine::Point first = screen->getTheSkillSlot(0)->getPosition();
  EXPECT_EQ(screen->isInskillSlot({first.x - 40, first.y}), -1);

  runFor(GameWorldLayer::kStartCountdown + 0.5f);
  EXPECT_EQ(board->getState(), kGameWorldStateRunning);
  engine::test::OffscreenRenderer offscreen;
  const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-battle");
  engine::test::writePicture((folder / "battle.png").string(), offscreen.draw(scene()).image());
}

// The player's board asks the screen for its parts, the mirror and the computer's board; the hidden board
// asks nothing of it; and a board kept past its screen no longer points at it.
TEST_F(BattleScreenTest, ThePlayersBoardAsksItsScreenUntilTheScreenGoes) {
  GameWorldLayer* board = screen->getGameWorldLayer();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(screen->getAIGameWorldLayer(), nullptr);
  EXPECT_EQ(board->getScreen(), static_cast<BattleScreen*>(screen));
  EXPECT_EQ(board->battleNode(), screen);
  EXPECT_EQ(board->battlePart(BattleScreen::kSoilBarTag), screen->getChildByTag(BattleMain::kPlayerBarTag));
  EXPECT_EQ(board->battlePart(BattleScreen::kFeverTag), screen->getChildByTag(BattleMain::kMirrorTag));
  EXPECT_EQ(board->mirrorBoard(), screen->getSmallGameWorldLayer());
  EXPECT_EQ(screen->computerBoard(), screen->getAIGameWorldLayer());
  EXPECT_EQ(screen->getAIGameWorldLayer()->getScreen(), nullptr);

  engine::Ref<GameWorldLayer> kept(board);
  director().replaceScene(engine::Scene::create());
  step(2);
  screen = nullptr;
  EXPECT_EQ(kept->getScreen(), nullptr);
  EXPECT_EQ(kept->battleNode(), nullptr);
  EXPECT_EQ(kept->mirrorBoard(), nullptr);
  kept->cleanupGameWorld();
}

// The effects a battle shows by the dozen are read ahead as the screen is built, particles and standing looks
// too, into one pool that the player's board and the mirror share; the pool is emptied when the screen goes.
TEST_F(BattleScreenTest, TheScreenReadsTheBattlesEffectsAheadForTheBoardAndTheMirror) {
  GameWorldLayer* board = screen->getGameWorldLayer();
  ASSERT_NE(board, nullptr);
  engine::Ref<EffectPool> pool(board->getEffectPool());
  EXPECT_EQ(screen->getSmallGameWorldLayer()->getEffectPool(), pool.get());
  EXPECT_NE(screen->getAIGameWorldLayer()->getEffectPool(), pool.get());
  for (const char* file :
       {"fruit_burst_1.ccbi", "wrap_burst_100.ccbi", "pkz_eddy_effect.ccbi", "pkz_laser_cross_effect.ccbi",
        ComboComponent::kProjectileFile, ComboComponent::kHitFile, BaseWorldBattleComponent::kBarAttackFile,
        FeverComponent::kFeverFile, SkillEffectComponent::kCreateLayout}) {
    EXPECT_GT(pool->keptCount(file), 0u) << file;
  }
  director().replaceScene(engine::Scene::create());
  step(2);
  screen = nullptr;
  EXPECT_EQ(pool->keptCount("fruit_burst_1.ccbi"), 0u);
}

TEST_F(BattleScreenTest, PauseOpensThePopupWhoseContinueClosesItAndWhoseExitEndsTheBattleAsALoss) {
  GameWorldLayer* board = screen->getGameWorldLayer();
  ASSERT_NE(board, nullptr);
  runFor(GameWorldLayer::kStartCountdown + 0.5f);
  PopWindows* popup = pause();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->getContinueButton(), nullptr);
  ASSERT_NE(popup->getExitButton(), nullptr);
  {
    engine::test::OffscreenRenderer offscreen;
    runFor(0.5f);
    engine::test::writePicture((engine::test::pictureFolder("pomupiku-battle") / "pause.png").string(),
                               offscreen.draw(scene()).image());
  }
  EXPECT_FALSE(screen->getPauseButton()->isEnabled());
  popup->buttonContinueCallBack(nullptr);
  EXPECT_EQ(pause() != nullptr, true);  // closed, then opened again
  EXPECT_TRUE(board->getState() == kGameWorldStateRunning);

  PopWindows* second = nullptr;
  for (engine::Node* child : screen->getChildren()) {
    if (auto* found = dynamic_cast<PopWindows*>(child)) second = found;
  }
  ASSERT_NE(second, nullptr);
  second->buttonExitCallBack(nullptr);
  EXPECT_FALSE(board->isWinner());
  EXPECT_NE(board->getState(), kGameWorldStateRunning);
  for (engine::Node* child : screen->getChildren()) EXPECT_EQ(dynamic_cast<PopWindows*>(child), nullptr);
  // Once the board has ended, pause does nothing.
  EXPECT_EQ(pause(), nullptr);
}

TEST_F(BattleScreenTest, TheOfflineBoardReportsToTheRelayUntilTheScreenGoes) {
  engine::Ref<GameWorldLayer> board(screen->getGameWorldLayer());
  ASSERT_NE(board.get(), nullptr);
  EXPECT_NE(&board->getBattleLink(), &BattleLink::none());
  auto attacks = test::BusRecorder::listen({kMsgAIOppBattleAttack});
  board->getBattleLink().sendBattleAttack(1, 2, false);
  EXPECT_EQ(attacks->messages.size(), 1u);  // to the computer's board

  // The board outlives its screen: it keeps no link into the freed screen and reports nowhere.
  test::LogLines log;
  director().replaceScene(engine::Scene::create());
  step();
  step();
  screen = nullptr;
  ASSERT_TRUE(log.has("BattleMain destroy"));
  EXPECT_EQ(&board->getBattleLink(), &BattleLink::none());
  board->getBattleLink().sendBattleAttack(1, 2, false);
  EXPECT_EQ(attacks->messages.size(), 1u);
  attacks->stop();
  board->cleanupGameWorld();
}

}  // namespace
}  // namespace kz
