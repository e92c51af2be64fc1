// The battle screen as a player sees it, drawn offscreen with the shipped pictures: mid-battle (a board with
// soil and fruits, a skill in its slot, the waiting fruits in the next panel, the opponent's mirror, both
// pets and the combo count) and at the end with its dialog, and a splash or the level-up over that dialog.
// The pictures are saved for a person to look at; the checks catch what a player would mind: the waiting
// fruits drawn over the board's frame, faceless fruits, missing pets, a dialog that reads as part of the
// popup over it.

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "Classes/Components/Entities/FruitRenderComponent.h"
#include "Classes/Components/GameWorld/ActiveGroupComponent.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Layers/Popups/LevelUpRewardLayer.h"
#include "Classes/Layers/Unlock/UnlockGameModeLayer.h"
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/BaseScene.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Values.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Battle/ShippedBattle.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

constexpr float kCell = GameWorldContentComponent::kCellSize;
// The board's left edge on the screen: the container's origin.
constexpr float kBoardLeft = 75;
constexpr float kFrameInset = 13;

class BattleLook : public test::ShippedBattleTest {
 protected:
  void SetUp() override {
    ShippedBattleTest::SetUp();
    screen = openShippedBattle();
    ASSERT_NE(screen, nullptr);
    board = screen->getGameWorldLayer();
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override {
    if (board) board->cleanupGameWorld();
    ModleTest::TearDown();
  }
  static void fill(GameWorldContentComponent* grid, const char* drawing, test::BoardKind kind) {
    emptyBoard(grid);
    test::fill(grid, drawing, kind);
  }
  static void postResult(bool won) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Bool::create(won), "IsWinner");
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgBattleEnd, nullptr, nullptr, payload);
  }
  void save(const engine::test::Pixels& frame, const char* name) {
    const std::filesystem::path folder = engine::test::pictureFolder("battle-look");
    engine::test::writePicture((folder / name).string(), frame.image());
  }

  BattleMain* screen = nullptr;
  GameWorldLayer* board = nullptr;
};

// A board in mid-battle without a group of three (pairs only), soil in row 0.
constexpr const char* kMidBattle =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . 3 .\n"
    ". 4 . . . 3 .\n"
    "1 2 . 1 3 4 3\n"
    "3 2 1 2 3 4 1\n"
    "4 1 3 2 4 1 4\n"
    "W100 W100 W101(2) W100 W100 W101(3) W100\n";

TEST_F(BattleLook, MidBattleTheWaitingFruitsSitInTheirPanelAndEveryFruitHasAFace) {
  // Drawn before the countdown's search, so that no group of the starting board clears.
  fill(board->getGameWorldContent(), kMidBattle, test::BoardKind::kPlayer);
  fill(screen->getSmallGameWorldLayer()->getGameWorldContent(), kMidBattle, test::BoardKind::kMirror);
  runFor(GameWorldLayer::kStartCountdown + 1.0f);
  // One drop, so that the waiting fruits shown are the ones that moved up into their places.
  const engine::Point column6{kBoardLeft + 6.5f * kCell, kBoardLeft + 7.5f * kCell};
  director().getTouchDispatcher()->touchBegan(1, column6);
  director().getTouchDispatcher()->touchEnded(1, column6);
  runFor(1.0f);
  board->changeSkillSprite(0, 11);
  board->changeSkillSprite(1, 21);
  board->ShowCombo(3);
  runFor(0.1f);

  // The waiting fruits stay left of the board's frame.
  for (GameEntity* waiting : {board->getCurrentTile(), board->getNextTile()}) {
    ASSERT_NE(waiting, nullptr);
    // A tile is scaled about its lower left corner and fills its 75-point cell.
    const float right = waiting->getPositionX() + kCell * waiting->getScaleX();
    EXPECT_LE(kBoardLeft + right, kBoardLeft - kFrameInset);
    auto* render = dynamic_cast<FruitRenderComponent*>(waiting->getComponent("RenderComponent"));
    ASSERT_NE(render, nullptr);
    EXPECT_NE(render->getEyeId(), 0);
  }
  ASSERT_NE(board->getSelfPet(), nullptr);
  ASSERT_NE(board->getOppPet(), nullptr);
  EXPECT_TRUE(board->getSelfPet()->isVisible());

  engine::test::OffscreenRenderer offscreen;
  const engine::test::Pixels frame = offscreen.draw(scene());
  save(frame, "mid-battle.png");
}

TEST_F(BattleLook, TheStartSignalAndTheWarningShowOverTheBoard) {
  fill(board->getGameWorldContent(), kMidBattle, test::BoardKind::kPlayer);
  engine::test::OffscreenRenderer offscreen;
  runFor(1.3f);
  save(offscreen.draw(scene()), "ready.png");
  runFor(GameWorldLayer::kStartCountdown);
  // Eight empty cells: the warning plays every second.
  fill(board->getGameWorldContent(),
       "1 2 . . . . .\n"
       "2 1 2 1 2 . .\n"
       "1 2 1 2 1 2 1\n"
       "2 1 2 1 2 1 2\n"
       "1 2 1 2 1 2 1\n"
       "2 1 2 1 2 1 2\n"
       "1 2 1 2 1 2 1\n"
       "W100 W100 W100 W100 W100 W100 W100\n",
       test::BoardKind::kPlayer);
  const size_t bare = screen->getChildrenCount();
  for (int frame = 0; frame < 3 * 60 && screen->getChildrenCount() == bare; ++frame) step();
  ASSERT_GT(screen->getChildrenCount(), bare);
  runFor(0.12f);
  save(offscreen.draw(scene()), "warning.png");
}

TEST_F(BattleLook, TheEndDialogCoversTheBattle) {
  fill(board->getGameWorldContent(), kMidBattle, test::BoardKind::kPlayer);
  runFor(GameWorldLayer::kStartCountdown + 1.0f);
  postResult(true);
  ASSERT_NE(board->getEndDialog(), nullptr);
  runFor(1.0f);
  engine::test::OffscreenRenderer offscreen;
  save(offscreen.draw(scene()), "end-dialog.png");
}

TEST_F(BattleLook, ASkillTileFromAClearedGroupSitsOnItsSlotAndNotHalfOverTheBoard) {
  constexpr int kSkill = 11;
  constexpr float kHalfTile = 37.5f;
  GameWorldContentComponent* grid = board->getGameWorldContent();
  fill(grid,
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n1 1 1 . . . .\n",
       test::BoardKind::kPlayer);
  grid->checkActiveStatus();
  ASSERT_EQ(grid->getActiveGroups()->count(), 1u);
  auto* group = static_cast<ActiveGroupComponent*>(grid->getActiveGroups()->objectAtIndex(0));
  GameEntity* tile = GameObjectFactory::sharedGameObjectFactory()->createSkill(kSkill);
  ASSERT_NE(tile, nullptr);
  group->notifyCreateSkill(tile, -1, -1, kCategorySkill);
  const int slot = tile->skillSlot;
  ASSERT_EQ(tile->getParent(), screen->getTheSkillSlot(slot));
  // The tile's centre is the slot's centre, where the slot's own picture of the skill is drawn too.
  const engine::Point centre = tile->convertToWorldSpace({kHalfTile, kHalfTile});
  const engine::Point wanted = screen->getTheSkillSlot(slot)->convertToWorldSpaceAR({});
  EXPECT_NEAR(centre.x, wanted.x, 0.5f);
  EXPECT_NEAR(centre.y, wanted.y, 0.5f);
  EXPECT_EQ(screen->isInskillSlot(centre), slot);
  runFor(1.0f);
  engine::test::OffscreenRenderer offscreen;
  save(offscreen.draw(scene()), "skill-in-slot.png");
}

// The brightest channel of the end dialog's panel along its foot, under the buttons, where neither the
// splash nor the level-up covers it.
constexpr int kLit = 110;  // the cream panel under the dialog's own light dim
constexpr int kDark = 60;  // the same panel behind another popup's dim

int dialogFootBrightness(const engine::test::Pixels& frame, GameEndDialogLayer* dialog) {
  constexpr float kAboveFoot = 40;  // the panel is 640 high around its content node
  const engine::Point foot = dialog->getContent()->convertToWorldSpace({0, -320 + kAboveFoot});
  int brightest = 0;
  for (float x : {-200.f, 0.f, 200.f}) {
    const engine::Color4B pixel = frame.at(static_cast<int>(foot.x + x), static_cast<int>(foot.y));
    brightest = std::max({brightest, int{pixel.r}, int{pixel.g}, int{pixel.b}});
  }
  return brightest;
}

// The pvp splash as the player record raises it, to a player past its tutorial.
UnlockGameModeLayer* raiseSplash(engine::Node* scene) {
  constexpr int kGuideFinished = 999;
  ModleFactory::shardModleFactory()->modle<ClientDataModle>()->changeClientData(kClientDataGameModeGuide,
                                                                                kGuideFinished);
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayUnlockGameModeSplash, bus->getBusObject(), bus->getBusObject(),
                               engine::Integer::create(kUnlockModleTypePvp));
  engine::Node* content = dynamic_cast<BaseScene*>(scene)->getContentLayer();
  for (engine::Node* child : content->getChildren()) {
    if (auto* splash = dynamic_cast<UnlockGameModeLayer*>(child)) return splash;
  }
  return nullptr;
}

TEST_F(BattleLook, APopupOverTheEndDialogDarkensItWhicheverCameFirst) {
  constexpr int kLit = 110;  // the cream panel under the dialog's own light dim
  constexpr int kDark = 60;  // the same panel behind another popup's dim
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->registerMessages();
  modle<BattleModle>().gameMode = kGameModePve;
  runFor(GameWorldLayer::kStartCountdown + 1.0f);
  engine::test::OffscreenRenderer offscreen;

  // The result first, then the splash of the mode its floor opened.
  postResult(true);
  auto* dialog = dynamic_cast<GameEndDialogLayer*>(board->getEndDialog());
  ASSERT_NE(dialog, nullptr);
  runFor(1.0f);
  EXPECT_GT(dialogFootBrightness(offscreen.draw(scene()), dialog), kLit) << "alone";
  UnlockGameModeLayer* splash = raiseSplash(scene());
  ASSERT_NE(splash, nullptr);
  runFor(1.0f);
  engine::test::Pixels frame = offscreen.draw(scene());
  save(frame, "splash-over-end-dialog.png");
  EXPECT_LT(dialogFootBrightness(frame, dialog), kDark) << "under the splash";
  splash->buttonCloseCallback(nullptr);
  runFor(0.1f);
  EXPECT_GT(dialogFootBrightness(offscreen.draw(scene()), dialog), kLit) << "the splash closed";

  // The level-up that waited for the dialog's OK.
  modle<UserModle>().levelUpState = 1;
  auto* levelUp = engine::Dictionary::create();
  auto* gold = engine::Dictionary::create();
  gold->setObject(engine::Integer::create(LevelUpRewardLayer::kRewardGold), "Type");
  gold->setObject(engine::Integer::create(1), "Value");
  gold->setObject(engine::Integer::create(500), "Number");
  auto* rewards = engine::Array::create();
  rewards->addObject(gold);
  levelUp->setObject(rewards, "Rewards");
  levelUp->setObject(engine::Integer::create(2), "level");
  levelUp->setObject(engine::Integer::create(0), "exp");
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayerLevelUp, nullptr, nullptr, levelUp);
  bus->dispatchMessageWithType(kMsgGameOverLevelUp, dialog, nullptr);
  auto* front = dynamic_cast<BaseScene*>(scene())->getFrontLayer();
  ASSERT_NE(dynamic_cast<LevelUpRewardLayer*>(front->getChildByTag(BaseScene::kLevelUpPopupTag)), nullptr);
  runFor(1.0f);
  frame = offscreen.draw(scene());
  save(frame, "levelup-over-end-dialog.png");
  EXPECT_LT(dialogFootBrightness(frame, dialog), kDark) << "under the level-up";
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->cleanupMessages();
}

TEST_F(BattleLook, AnEndDialogThatOpensUnderAStandingSplashIsDarkenedToo) {
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->registerMessages();
  modle<BattleModle>().gameMode = kGameModePve;
  runFor(GameWorldLayer::kStartCountdown + 1.0f);
  ASSERT_NE(raiseSplash(scene()), nullptr);
  postResult(true);
  auto* dialog = dynamic_cast<GameEndDialogLayer*>(board->getEndDialog());
  ASSERT_NE(dialog, nullptr);
  runFor(1.0f);
  engine::test::OffscreenRenderer offscreen;
  EXPECT_LT(dialogFootBrightness(offscreen.draw(scene()), dialog), kDark);
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->cleanupMessages();
}

}  // namespace
}  // namespace kz
