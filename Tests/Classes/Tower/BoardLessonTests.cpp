// The five board lessons on the shipped data: each hand points at the cell where the tapped fruit lands,
// the first drop of lessons 2 to 5 fuses a special tile that the two guided drops fire, the cover lets only
// the lit column through (a drag drops nothing), and each lesson ends counted as done.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Layers/Guide/BaseStepGuideComponent.h"
#include "Classes/Layers/Guide/SpecialTileGuideComponent.h"
#include "Classes/Widgets/CoverHole.h"
#include "Classes/Widgets/TipBox.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Tower/TowerTest.h"

namespace kz {
namespace {

// Long enough for a drop to land and a group to shake, clear and fuse.
constexpr float kSettle = 3.0f;

// The battle screen as the lesson's board sees it, but the lesson's holds and releases of the computer's
// board go through `run`, which may pass them on to the screen.
class ComputerHold : public BattleScreen {
 public:
  explicit ComputerHold(BattleScreen& screen) : screen_(screen) {}
  engine::Node* battleNode() override { return screen_.battleNode(); }
  engine::Node* battlePart(int tag) override { return screen_.battlePart(tag); }
  engine::Node* mirrorBoard() override { return screen_.mirrorBoard(); }
  GameWorld* computerBoard() override { return screen_.computerBoard(); }
  void runComputerBoard(bool running) override { run(screen_, running); }

  std::function<void(BattleScreen& screen, bool running)> run;

 private:
  BattleScreen& screen_;
};

class BoardLessonTest : public test::TowerTest {
 protected:
  // The hole's column, or -1 without a cover.
  int holeColumn() const {
    CoverHole* cover = lesson()->getCover();
    if (!cover || cover->getHoles().empty()) return -1;
    const engine::Point local = board()->convertToNodeSpace(cover->getHoles().front().origin);
    return static_cast<int>(std::lround(local.x / kCell));
  }
  std::string tipText() const {
    TipBox* tip = lesson()->getTipBox();
    auto* label = tip ? dynamic_cast<engine::LabelTTF*>(tip->getLabel()) : nullptr;
    return label ? label->getString() : "";
  }
  // Taps where the hand points; true when a fruit fell into that cell.
  bool dropAtHand(int column, int row) {
    EXPECT_TRUE(handOn(column, row)) << "hand not on " << column << "," << row;
    engine::Ref<GameEntity> fruit(board()->getCurrentTile());
    tap(handPoint());
    const bool landed = fruit && fruit->column == column && fruit->row == row;
    runFor(kSettle);
    return landed;
  }

  // The lesson board's screen in place of the battle screen, once a test puts it there.
  std::unique_ptr<ComputerHold> hold;
  std::vector<bool> runs;
};

struct Lesson {
  int number;
  int hands[3][2];
  int secondHole;  // the column of step 2's hole
};

TEST_F(BoardLessonTest, EachSpecialTileLessonTeachesItsTileAndEnds) {
  // The computer's board stays held, so that its first attack is the one the test sends: a running board
  // would clear the player's attack fruits and strike back at a moment of its own.
  const Lesson lessons[] = {
      {2, {{3, 2}, {3, 2}, {3, 3}}, 3},
      {3, {{3, 3}, {4, 3}, {4, 4}}, 4},
      {4, {{3, 2}, {3, 1}, {3, 2}}, 3},
      {5, {{3, 2}, {4, 3}, {4, 4}}, 4},
  };
  for (const Lesson& l : lessons) {
    SCOPED_TRACE(l.number);
    test::StandInFunctional::runs().clear();
    startBattle(l.number, l.number, [&] {
      hold = std::make_unique<ComputerHold>(*screen);
      hold->run = [](BattleScreen& real, bool) { real.runComputerBoard(false); };
      board()->setScreen(hold.get());
    });
    ASSERT_NE(board(), nullptr);
    ASSERT_NE(lesson(), nullptr);
    EXPECT_FALSE(screen->getPauseButton()->isVisible());
    EXPECT_EQ(board()->getState(), kGameWorldStatePaused);
    EXPECT_EQ(holeColumn(), 3);
    EXPECT_FALSE(tipText().empty());
    picture("lesson" + std::to_string(l.number) + "_step1.png");

    // A drag inside the hole drops nothing and uses the one pass, which a second (swallowed) drag gives back.
    GameEntity* waiting = board()->getCurrentTile();
    tap(cellCentre(3, 5), {30, 0});
    EXPECT_EQ(lesson()->getCover()->passCount, 0);
    tap(cellCentre(3, 5), {30, 0});
    EXPECT_EQ(lesson()->getCover()->passCount, 1);
    runFor(0.5f);
    EXPECT_EQ(board()->getCurrentTile(), waiting);

    ASSERT_TRUE(dropAtHand(l.hands[0][0], l.hands[0][1]));
    // The fruit cleared with its group into a special tile, and the lesson went on.
    const auto [c, r] = specialTile();
    EXPECT_NE(c, -1) << "no special tile";
    EXPECT_EQ(holeColumn(), l.secondHole);
    EXPECT_EQ(lesson()->getTipIndex(), 2);
    picture("lesson" + std::to_string(l.number) + "_step2.png");

    ASSERT_TRUE(dropAtHand(l.hands[1][0], l.hands[1][1]));
    EXPECT_EQ(lesson()->getTipIndex(), 3);
    picture("lesson" + std::to_string(l.number) + "_step3.png");
    ASSERT_TRUE(dropAtHand(l.hands[2][0], l.hands[2][1]));

    // The guided drops fired the special tile; the cover is gone and the battle runs.
    const auto& runs = test::StandInFunctional::runs();
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const auto& tile) {
      return tile->functionalId != 0;
    })) << "the special tile never fired";
    EXPECT_FALSE(lesson()->isCoverShown());
    EXPECT_EQ(lesson()->getHand(), nullptr);
    EXPECT_EQ(board()->getState(), kGameWorldStateRunning);
    if (l.number == 2) {
      // A tip about attacks; on the computer's first attack the lesson points at the soil bar.
      EXPECT_NE(lesson()->getTipBox(), nullptr);
      EXPECT_EQ(lessonSlot(), 2);
      auto* attack = engine::Dictionary::create();
      attack->setObject(engine::Integer::create(1), "entityId");
      attack->setObject(engine::Integer::create(1), "count");
      attack->setObject(engine::Bool::create(false), "critical");
      CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgAIBattleAttack, nullptr, nullptr,
                                                                  attack);
      ASSERT_TRUE(lesson()->isCoverShown());
      EXPECT_FALSE(tipText().empty());
      picture("lesson2_step6.png");
      runFor(3.5f);
      EXPECT_FALSE(lesson()->isCoverShown());
    }
    EXPECT_EQ(lessonSlot(), l.number + 1);
    const std::vector<int> sent = lastSentClientData();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[kClientDataGuide], l.number + 1);
    // Done once: leaving the battle now adds nothing.
    board()->setScreen(screen);
    director().replaceScene(engine::Scene::create());
    step(2);
    screen = nullptr;
    EXPECT_EQ(lessonSlot(), l.number + 1);
  }
}

TEST_F(BoardLessonTest, LessonOneGuidesTwoDropsThenWarnsOfTheSoilAndEndsOnItsSecondEnding) {
  // The computer's board: held still with the player's, and nearly full when the test says so.
  startBattle(1, 1, [&] {
    hold = std::make_unique<ComputerHold>(*screen);
    hold->run = [this](BattleScreen& real, bool running) {
      runs.push_back(running);
      real.runComputerBoard(running);
    };
    board()->setScreen(hold.get());
  });
  ASSERT_NE(dynamic_cast<BaseStepGuideComponent*>(lesson()), nullptr);
  EXPECT_EQ(runs, std::vector<bool>{false});
  EXPECT_EQ(holeColumn(), 3);
  // Outside the hole nothing drops.
  GameEntity* waiting = board()->getCurrentTile();
  tap(cellCentre(0, 5));
  runFor(0.5f);
  EXPECT_EQ(board()->getCurrentTile(), waiting);
  picture("lesson1_step1.png");
  ASSERT_TRUE(dropAtHand(3, 1));
  ASSERT_TRUE(dropAtHand(3, 2));
  EXPECT_EQ(runs, (std::vector<bool>{false, true}));
  EXPECT_EQ(board()->getState(), kGameWorldStateRunning);
  EXPECT_FALSE(lesson()->isCoverShown());
  // The second drop made a group of three, which clears once the board runs.
  EXPECT_EQ(content()->tileAt(3, 2), nullptr);

  auto* lessonOne = static_cast<BaseStepGuideComponent*>(lesson());
  float waited = 0;
  while (board()->getSoilCountdown() > BaseStepGuideComponent::kSoilWarning && waited < 60) {
    runFor(0.5f);
    waited += 0.5f;
  }
  runFor(0.6f);
  EXPECT_EQ(lesson()->getTipIndex(), 3);  // the soil tip
  picture("lesson1_soil.png");
  while (!lessonOne->isClosing() && waited < 120) {
    runFor(0.5f);
    waited += 0.5f;
  }
  ASSERT_TRUE(lessonOne->isClosing()) << "the soil never rose";
  EXPECT_EQ(lessonSlot(), 1);
  // The other ending: the computer's board nearly full.
  lessonOne->doWinOrFailStep(true);
  EXPECT_EQ(lessonSlot(), 2);
  board()->setScreen(screen);
}

TEST_F(BoardLessonTest, ALessonLeftHalfWayCountsAsDoneAndFreesWhatItShowed) {
  startBattle(3, 3);
  ASSERT_NE(lesson(), nullptr);
  engine::Ref<engine::Node> hand(lesson()->getHand());
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(hand->getParent(), nullptr);
  director().replaceScene(engine::Scene::create());
  step(2);
  screen = nullptr;
  EXPECT_EQ(lessonSlot(), 4);
  EXPECT_EQ(hand->getParent(), nullptr);
  // Only the test holds the hand now.
  EXPECT_EQ(hand->retainCount(), 1u);
}

TEST_F(BoardLessonTest, LessonTwosSecondStepDoesNothingWithoutTheCurrentLessonsRow) {
  startBattle(2, 2);
  auto* special = dynamic_cast<SpecialTileGuideComponent*>(lesson());
  ASSERT_NE(special, nullptr);
  engine::Ref<CoverHole> cover(lesson()->getCover());
  ASSERT_NE(cover, nullptr);
  const std::string firstTip = tipText();
  // The player's lesson has moved on to one the tables lack when the first fruit clears.
  setLesson(9);
  special->doStep2();
  EXPECT_EQ(lesson()->getTipIndex(), 1);
  EXPECT_EQ(tipText(), firstTip);
  EXPECT_EQ(lesson()->getCover(), cover.get()) << "no new hole";
  EXPECT_TRUE(cover->limitPasses);
  // Nor does it wait for the fruit now waiting to land.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgMoveToGameWorldComplete,
                                                              board()->getCurrentTile(), lesson());
  EXPECT_EQ(lesson()->getTipIndex(), 1);
  setLesson(2);
}

TEST_F(BoardLessonTest, TheSpecialTileLessonsSoilWatchEndsTheLessonOnceARowHasRisen) {
  // Nothing in lessons 2 to 5 schedules it; called by hand it behaves as lesson 1's.
  startBattle(3, 3);
  auto* special = dynamic_cast<SpecialTileGuideComponent*>(lesson());
  ASSERT_NE(special, nullptr);
  ASSERT_GT(board()->getSoilCountdown(), GuideComponent::kSoilWarning);
  special->onUpdate(0.5f);
  EXPECT_TRUE(lesson()->isCoverShown());
  EXPECT_EQ(lessonSlot(), 3);
  special->onCheckUpsoil(1.0f);
  EXPECT_EQ(lessonSlot(), 4);
}

TEST_F(BoardLessonTest, WithoutALessonRowTheTowerBattleIsANormalOne) {
  // Slot 0 below 1: the battle screen builds the player's own board.
  startBattle(0, 1);
  EXPECT_EQ(board(), nullptr);
  ASSERT_NE(screen->getGameWorldLayer(), nullptr);
  EXPECT_TRUE(screen->getPauseButton()->isVisible());
  // The tutorial board itself, set up for a lesson the tables lack, plays a normal board without one.
  screen->getGameWorldLayer()->cleanupGameWorld();
  setLesson(9);
  engine::Ref<GuideGameWorldLayer> own(GuideGameWorldLayer::create());
  screen->getChildByTag(BattleMain::kPlayerBoardTag)->addChild(own.get());
  own->setup();
  EXPECT_EQ(own->getGuideComponent(), nullptr);
  EXPECT_NE(own->getGameWorldContent()->tileAt(0, 0), nullptr);
  EXPECT_EQ(own->createGuideComponent(0), nullptr);
  EXPECT_EQ(own->createGuideComponent(6), nullptr);
  runFor(GameWorldLayer::kStartCountdown + 0.5f);
  EXPECT_EQ(own->getState(), kGameWorldStateRunning);
  own->cleanupGameWorld();
  own->removeFromParent();
  EXPECT_EQ(lessonSlot(), 9);
}

// Lesson 1 on a map of every kind of cell word, one row too many.
class LessonMapTest : public BoardLessonTest {
 protected:
  void writeTables() override {
    auto word = [](int fruit, int kind, int inner) {
      return test::value(std::to_string(GuideGameWorldLayer::packCellValue(
          static_cast<uint8_t>(fruit), static_cast<uint8_t>(kind), 0, static_cast<uint8_t>(inner))));
    };
    std::vector<std::string> rows{test::array({word(3, 2, 0), word(0, 2, 5), word(4, 1, 0), word(4, 0, 0),
                                               word(4, 3, 0), word(2, 1, 0), word(3, 1, 0)})};
    for (int r = 1; r <= 8; ++r) {
      // Rows 1 to 7 hold one fruit at the left; an eighth row more than the board has.
      rows.push_back(test::array({word(r % 2 + 1, r < 8 ? 1 : 0, 0), word(0, 0, 0), word(0, 0, 0),
                                  word(0, 0, 0), word(0, 0, 0), word(0, 0, 0), word(0, 0, 0)}));
    }
    files().writeTable(DataTable::kGuideMapData, test::dict({{"1", test::array(rows)}}));
  }
};

TEST_F(LessonMapTest, EachCellWordBecomesItsTileAndTheBoardTakesOnlyItsCells) {
  EXPECT_EQ(GuideGameWorldLayer::unPackCellValue(GuideGameWorldLayer::packCellValue(1, 2, 3, 4)),
            (std::array<uint8_t, 4>{1, 2, 3, 4}));
  startBattle(1, 1);
  ASSERT_NE(board(), nullptr);
  auto inner = [&](int column) {
    auto* holder =
        dynamic_cast<InnerTileHolder*>(content()->tileAt(column, 0)->getComponent("WrapComponent"));
    return holder ? holder->getInnerTile() : nullptr;
  };
  ASSERT_NE(content()->tileAt(0, 0), nullptr);
  EXPECT_EQ(content()->tileAt(0, 0)->category, kCategoryWrap);
  EXPECT_EQ(inner(0), nullptr);  // byte 0 means nothing to soil
  EXPECT_EQ(content()->tileAt(1, 0)->category, kCategoryWrap);
  ASSERT_NE(inner(1), nullptr);
  EXPECT_EQ(inner(1)->entityId, 5u);
  EXPECT_EQ(content()->tileAt(2, 0)->category, kCategoryFruit);
  EXPECT_EQ(content()->tileAt(2, 0)->entityId, 4u);
  EXPECT_EQ(content()->tileAt(3, 0), nullptr);
  EXPECT_EQ(content()->tileAt(4, 0), nullptr);
  // The first seven words fill the bottom row from the left; rows 1 to 7 hold their fruit at the left.
  EXPECT_EQ(content()->tileAt(6, 0)->entityId, 3u);
  EXPECT_EQ(content()->tileAt(0, 7)->entityId, 2u);
  EXPECT_EQ(content()->tileAt(1, 7), nullptr);
}

}  // namespace
}  // namespace kz
