// The player's board inside the offline battle screen, with the shipped tables and the real board pieces: the
// pets beside it, the end of the battle (a full board, the result, a lost connection, leaving the screen) and
// the dialog with the pet that joins it, the warning over a nearly full board and the combo count.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameEndDialogLayerLadderFinalBattle.h"
#include "Classes/Layers/Battle/GameEndDialogLayerLadderWin.h"
#include "Classes/Layers/Battle/GameEndDialogLayerLocal.h"
#include "Classes/Layers/Battle/GameEndDialogLayerPveWin.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Engine/Core/Values.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Scene.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Battle/ShippedBattle.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

// The battle model's mark of a skill slot without a skill.
constexpr int kEmptySkillSlot = -1;

// Runs an offline battle from an emptied grid and checks how the player's board ends, warns and
// counts combos. Each test draws cells, posts bus messages or touches, runs frames, and then reads
// the board's state, its end dialog and the children of the screen. The helpers all start from
// `screen`, which startBattle sets anew, so pointers taken from an earlier battle must not be used
// after it. A test that replaces the scene has to null `screen`, because TearDown reaches the
// board through it.
class BoardEnd : public test::ShippedBattleTest {
 protected:
  void SetUp() override {
    ShippedBattleTest::SetUp();
    copyShippedResources();
    makeShippedModles();
    startBattle();
  }
  void TearDown() override {
    if (board()) board()->cleanupGameWorld();
    ModleTest::TearDown();
  }

  // A new offline battle scene, run up to the end of its start countdown unless told otherwise.
  void startBattle(bool throughCountdown = true) {
    // Tests call this again for a fresh battle, and from here board(), grid() and popups() follow
    // the new screen.
    screen = openBattle();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(board(), nullptr);
    // An empty board: no group of the starting board clears and sends attacks before a test draws its own.
    fillCells(0);
    // The half second past the countdown leaves the board running; with false it is still in its
    // new state.
    if (throughCountdown) runFor(GameWorldLayer::kStartCountdown + 0.5f);
  }
  // Null once a test has cleared `screen`; grid() and popups() make no such check and need a live
  // battle.
  GameWorldLayer* board() const { return screen ? screen->getGameWorldLayer() : nullptr; }
  GameWorldContentComponent* grid() const { return board()->getGameWorldContent(); }
  engine::Node* popups() const { return screen->getChildByTag(BattleMain::kPopupContainerTag); }

  // The board (or the given grid) cleared, then the first `filled` cells (row by row from the bottom) given
  // fruits that make no group: two kinds in a checkerboard.
  void fillCells(int filled) { fillCells(filled, grid(), test::BoardKind::kPlayer); }
  // Static and given its grid, so the mirror's cells can be filled the same way as the player's. A
  // count of 0 leaves the grid empty and 56, which is 8 rows of 7, fills it.
  static void fillCells(int filled, GameWorldContentComponent* cells, test::BoardKind kind) {
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 7; ++column) {
        if (cells->tileAt(column, row)) cells->removeTileAt(column, row, true);
      }
    }
    std::string drawing;
    // The drawing is written from the top row down while cells are counted from the bottom, hence
    // the descending loop.
    for (int row = 7; row >= 0; --row) {
      for (int column = 0; column < 7; ++column) {
        // With 9 filled, row 0 gets all seven cells (0 to 6) and row 1 only columns 0 and 1 (7 and
        // 8).
        const bool piece = row * 7 + column < filled;
        // Cells that touch sideways or up and down differ in row + column by one, so they never
        // share a kind: (0,0) is a "2" and (1,0) a "1".
        drawing += piece ? ((row + column) % 2 ? "1" : "2") : ".";
        drawing += column < 6 ? " " : "\n";
      }
    }
    test::fill(cells, drawing, kind);
  }
  // Delivers the result the way the board hears it, over the message bus. The board handles it
  // during the call, so tests read its state straight after without running a frame.
  static void postResult(bool won) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Bool::create(won), "IsWinner");
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgBattleEnd, nullptr, nullptr, payload);
  }
  // Null when no dialog is open, so it also serves to check that none has appeared.
  GameEndDialogLayer* dialog() const { return dynamic_cast<GameEndDialogLayer*>(board()->getEndDialog()); }

  BattleMain* screen = nullptr;
};

TEST_F(BoardEnd, ThePetsStandAtTheirPlacesBesideTheBoard) {
  Pet* own = board()->getSelfPet();
  Pet* rival = board()->getOppPet();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(rival, nullptr);
  EXPECT_EQ(own->getParent(), board());
  EXPECT_EQ(own->side, Pet::kSideOwn);
  EXPECT_EQ(rival->side, Pet::kSideOpponent);
  EXPECT_FLOAT_EQ(own->getScale(), GameWorldLayer::kOwnPetScale);
  EXPECT_FLOAT_EQ(rival->getScale(), GameWorldLayer::kOppPetScale);
  engine::Node* container = screen->getChildByTag(BattleMain::kPlayerBoardTag);
  EXPECT_EQ(own->getPosition(), container->getChildByTag(BattleMain::kOwnPetPlaceTag)->getPosition());
  EXPECT_EQ(rival->getPosition(), container->getChildByTag(BattleMain::kRivalPetPlaceTag)->getPosition());
  EXPECT_NE(own->getChildrenCount(), 0u);  // its standing animation plays
}

TEST_F(BoardEnd, TheSkillSlotsAndTheirPicturesAreTheBattleScreens) {
  for (int slot = 0; slot < BattleMain::kSkillSlots; ++slot) {
    EXPECT_EQ(board()->getTheSkillSlot(slot), screen->getTheSkillSlot(slot));
  }
  board()->changeSkillSprite(1, 11);
  EXPECT_TRUE(screen->getSkillSprite(1)->isVisible());
  // Skill 0 hides the picture here, while the model marks an empty slot with -1.
  board()->changeSkillSprite(1, 0);
  EXPECT_FALSE(screen->getSkillSprite(1)->isVisible());
}

TEST_F(BoardEnd, ATouchOnASkillSlotShowsNoColumnMarkerOnlyWhenTheSlotHoldsASkill) {
  engine::Node* line = nullptr;
  for (engine::Node* child : board()->getChildren()) {
    // The column marker has no accessor, so it is found by its z order among the board's children.
    if (child->getZOrder() == GameWorldLayer::kSelectLineZ) line = child;
  }
  ASSERT_NE(line, nullptr);
  const engine::Point slot = screen->getTheSkillSlot(1)->getPosition();
  auto* touches = director().getTouchDispatcher();
  // The same touch is made twice, with only the model's slot differing, so the skill alone decides
  // whether the marker shows.
  for (bool holdsSkill : {false, true}) {
    SCOPED_TRACE(holdsSkill);
    modle<BattleModle>().SetSkillSlot(1, holdsSkill ? 11 : kEmptySkillSlot);
    // The pass without a skill shows the marker; hiding it first keeps one pass from deciding the
    // next.
    line->setVisible(false);
    touches->touchBegan(1, slot);
    EXPECT_EQ(line->isVisible(), !holdsSkill);
    // Ends touch 1 so that the next pass can begin it again.
    touches->touchCancelled(1, slot);
  }
  modle<BattleModle>().SetSkillSlot(1, kEmptySkillSlot);
}

TEST_F(BoardEnd, AFullOfflineBoardEndsAtOnceWithTheLossDialogAndThePetJoinsIt) {
  // Listening starts before the board is filled, so that neither end message can be missed.
  auto recorder = test::BusRecorder::listen({kMsgAIBattleEnd, kMsgGameEnd});
  fillCells(56);
  // Filling the cells does not end the battle by itself; the board notices while frames run,
  // within 1.1 seconds.
  runFor(1.1f);
  EXPECT_EQ(board()->getState(), kGameWorldStateEnded);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_NE(dynamic_cast<GameEndDialogLayerLocal*>(dialog()), nullptr);
  EXPECT_FALSE(dialog()->isWin());
  EXPECT_EQ(dialog()->getParent(), popups());
  EXPECT_EQ(dialog()->getTag(), GameWorldLayer::kEndDialogTag);
  EXPECT_EQ(recorder->count(kMsgAIBattleEnd), 1);
  EXPECT_EQ(recorder->count(kMsgGameEnd), 1);
  // The end runs once: the timer is gone and a second call does nothing.
  board()->doGameEnd();
  runFor(2.0f);
  EXPECT_EQ(recorder->count(kMsgAIBattleEnd), 1);
  EXPECT_FALSE(board()->isTouchEnabled());
  // The pet has moved over to the dialog.
  Pet* pet = board()->getSelfPet();
  ASSERT_NE(pet, nullptr);
  // It was a child of the board before the end, as the first test shows.
  EXPECT_EQ(pet->getParent(), popups());
  EXPECT_EQ(pet->getZOrder(), GameWorldLayer::kEndPetZ);
  recorder->stop();
}

// Each case opens its own battle, ends it with a posted result and checks the dialog's class. The
// dialog depends on mode, stage and outcome: at ladder stage 2 a loss gives the final battle
// dialog and a win the ladder win dialog.
TEST_F(BoardEnd, TheResultOpensTheDialogOfTheModeAndStageEvenAfterThePlayerQuit) {
  struct Case {
    const char* name;
    int mode;
    int stage;
    bool won;
    bool quitFirst;
    bool (*expected)(GameEndDialogLayer*);
  };
  const Case cases[] = {
      {"ladder lost at stage 2", kGameModeLadderBattle, 2, false, true,
       [](GameEndDialogLayer* d) {
         return dynamic_cast<GameEndDialogLayerLadderFinalBattle*>(d) != nullptr;
       }},
      {"ladder won at stage 2", kGameModeLadderBattle, 2, true, false,
       [](GameEndDialogLayer* d) { return dynamic_cast<GameEndDialogLayerLadderWin*>(d) != nullptr; }},
      {"tower won", kGameModePve, 0, true, false,
       [](GameEndDialogLayer* d) { return dynamic_cast<GameEndDialogLayerPveWin*>(d) != nullptr; }},
      {"offline won, no rewards", kGameModeLocal, 0, true, false,
       [](GameEndDialogLayer* d) { return dynamic_cast<GameEndDialogLayerLocal*>(d) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startBattle();
    // The battle is opened offline and the mode changed afterwards, so it only has to steer how
    // the battle ends.
    modle<BattleModle>().gameMode = c.mode;
    modle<UserModle>().raceLevel = c.stage;
    if (c.quitFirst) {
      // Outside offline play, quitting ends the board without a dialog, whereas the full offline
      // board opens its dialog at once.
      board()->doGameEnd();
      EXPECT_EQ(board()->getState(), kGameWorldStateEnded);
      EXPECT_EQ(dialog(), nullptr);  // it waits for the result
    }
    postResult(c.won);
    // The result moves the board to stopped whether it was still running or already ended by the
    // quit.
    EXPECT_EQ(board()->getState(), kGameWorldStateStopped);
    EXPECT_EQ(board()->isWinner(), c.won);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(c.expected(dialog()));
    EXPECT_EQ(dialog()->isWin(), c.won);
    // A second result is not heard.
    engine::Node* shown = dialog();
    // The opposite outcome is sent, so a board still listening would show itself by a changed
    // winner or another dialog.
    postResult(!c.won);
    EXPECT_EQ(dialog(), shown);
    EXPECT_EQ(board()->isWinner(), c.won);
  }
}

TEST_F(BoardEnd, AConnectionLostDuringTheCountdownStopsTheBoardForGoodWithoutADialog) {
  startBattle(false);
  // The recorder starts after the new battle has opened: the board from SetUp sends its own
  // kMsgGameEnd when it leaves, which would spoil the count of one.
  auto recorder = test::BusRecorder::listen({kMsgGameEnd});
  runFor(0.5f);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgConnectionBreak, nullptr, nullptr);
  // Read after the break and compared once the countdown would have passed, which shows that the
  // soil clock stands still too.
  const float soil = board()->getSoilCountdown();
  runFor(GameWorldLayer::kStartCountdown + 2.0f);
  EXPECT_EQ(board()->getState(), kGameWorldStateNew);
  EXPECT_FALSE(board()->isTouchEnabled());
  EXPECT_FLOAT_EQ(board()->getSoilCountdown(), soil);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(recorder->count(kMsgGameEnd), 1);
  recorder->stop();
}

TEST_F(BoardEnd, ABoardThatLeavesTheScreenBeforeItsEndEndsTheTimedEffects) {
  auto recorder = test::BusRecorder::listen({kMsgGameEnd});
  director().replaceScene(engine::Scene::create());
  step();
  // The screen went with its scene; with this null, TearDown leaves the board alone.
  screen = nullptr;
  EXPECT_EQ(recorder->count(kMsgGameEnd), 1);
  recorder->stop();
}

// Counts the warnings added to the screen over three seconds at different fill levels. Nine empty
// cells are the quiet case, eight start the warning and four make it quicker.
TEST_F(BoardEnd, ANearlyFullBoardWarnsEverySecondAndFasterWhenFuller) {
  struct Case {
    int empty;
    int warnings;  // in three seconds
  };
  for (const Case& c : {Case{9, 0}, Case{8, 2}, Case{4, 4}}) {
    SCOPED_TRACE(c.empty);
    startBattle();
    fillCells(56 - c.empty);
    // Taken before any frame runs on the filled board, so no warning is in it yet.
    const size_t bare = screen->getChildrenCount();
    int added = 0;
    size_t before = bare;
    for (int frame = 0; frame < 3 * 60; ++frame) {
      step();
      const size_t now = screen->getChildrenCount();
      // Warnings also leave the screen during the run, so rises between frames are counted instead
      // of comparing the totals at the end.
      if (now > before) ++added;
      before = now;
    }
    EXPECT_GE(added, c.warnings);
    // One more is accepted because of where the interval falls: 8 empty cells pass with 2 or 3
    // warnings, 4 with 4 or 5.
    EXPECT_LE(added, c.warnings + 1);
    // Each warning plays once and goes.
    runFor(0.5f);
    // TearDown cleans the last board again, so cleanupGameWorld must bear a second call.
    board()->cleanupGameWorld();
    EXPECT_EQ(screen->getChildrenCount(), bare);
  }
}

// The limit is one cell lower than on the player's board: 8 empty cells do not warn here, 7 do.
// The warning is one extra child of the mirror's container and goes when cells free up.
TEST_F(BoardEnd, TheMirrorWarnsBelowEightEmptyCellsUntilTheResult) {
  SmallGameWorldLayer* mirror = screen->getSmallGameWorldLayer();
  engine::Node* container = mirror->getParent();
  const size_t bare = container->getChildrenCount();
  GameWorldContentComponent* opponent = mirror->getGameWorldContent();
  auto fillMirror = [&](int filled) { fillCells(filled, opponent, test::BoardKind::kMirror); };

  fillMirror(56 - 8);
  runFor(1.1f);
  EXPECT_FALSE(mirror->isWarning());
  fillMirror(56 - 7);
  runFor(1.1f);
  EXPECT_TRUE(mirror->isWarning());
  EXPECT_EQ(container->getChildrenCount(), bare + 1);
  fillMirror(56 - 8);
  runFor(1.1f);
  EXPECT_FALSE(mirror->isWarning());
  EXPECT_EQ(container->getChildrenCount(), bare);
  // After the result the mirror warns no more.
  fillMirror(56 - 7);
  // The result arrives before any frame sees the 7 empty cells, so the warning never gets to
  // start.
  postResult(true);
  runFor(2.1f);
  EXPECT_FALSE(mirror->isWarning());
}

TEST_F(BoardEnd, TheComboCountRisesFromTheMiddleAndGoes) {
  const size_t before = board()->getChildrenCount();
  // A copy of the list, so that the one child missing from it is the combo count.
  const std::vector<engine::Node*> old = board()->getChildren();
  board()->ShowCombo(3);
  ASSERT_EQ(board()->getChildrenCount(), before + 1);
  engine::Node* combo = nullptr;
  for (engine::Node* child : board()->getChildren()) {
    if (std::find(old.begin(), old.end(), child) == old.end()) combo = child;
  }
  ASSERT_NE(combo, nullptr);
  // The position is relative to the board; adding the board's world origin gives screen
  // coordinates. It is read before any frame moves the count.
  const engine::Point start = combo->getPosition() + board()->getWorldOrigin();
  EXPECT_FLOAT_EQ(start.x, 320);
  EXPECT_FLOAT_EQ(start.y, 480);
  EXPECT_EQ(combo->getChildrenCount(), 2u);
  runFor(0.3f);
  EXPECT_EQ(board()->getChildrenCount(), before);
}

}  // namespace
}  // namespace kz
