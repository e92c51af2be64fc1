// The skill functionals on small boards drawn in text, on the player's board and on the computer's: what the
// wrapping skills wrap and what their time's end lets go, the bottom-row rebirth and the time bomb's marks,
// and the skills that change the battle for their time.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Functionals/FunctionalBarriers.h"
#include "Classes/Components/Functionals/FunctionalDelegate.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/BattleModle.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/SkillTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

using engine::Ref;
using test::BoardKind;

// A copied fruit is new until its wrap lets it go: `_` inside the wraps.
struct WrapCase {
  // Goes into SCOPED_TRACE, so a failed check names the table row it came from.
  const char* name;
  int functional;
  // Passed on to the functional unchanged, and their meaning differs by skill: pyroblast takes p1
  // as the number of fruits, vine takes p1 as the number of rows and p2 as the number of wraps to
  // keep.
  float p1, p2;
  // The cell the skill is used on. Rows count from the bottom, so (0, 0) is the first piece on the
  // last line of a text.
  int column, row;
  // The board as drawn, which must also be what it still shows after execWithData.
  const char* before;
  // The board from removeResult until the skill's time is over.
  const char* wrapped;
  // The board once the time has ended.
  const char* after;
  // The delegate's lines in the order they come. The two counts differ when some wraps outlive the
  // skill.
  std::vector<std::string> told;
};

// In the first case the block around (1, 1) has nine cells and the item's tile is skipped, so
// eight are packed. The fruit from W101 is taken over, not copied, so it has no `_`, and its old
// wrap does not come back. In the first vine case p1 = 2 picks rows holding 2 and 3 fruits: five
// are packed and, with p2 = 1, four are let go. An empty board still gives both reports, each with
// 0.
const std::vector<WrapCase> kWrapCases = {
    {"frostbolt: the 3 x 3 block, a wrap's fruit taken over, an item's tile left",
     kFunctionalFrostbolt,
     0,
     0,
     1,
     1,
     "2 3 4 5 . . .\n"
     "3 1 I5(2) 4 . . .\n"
     "W101(2) 2 3 4 . . .",
     "W102(2_) W102(3_) W102(4_) 5 . . .\n"
     "W102(3_) W102(1_) I5(2) 4 . . .\n"
     "W102(2) W102(2_) W102(3_) 4 . . .",
     "2 3 4 5 . . .\n"
     "3 1 I5(2) 4 . . .\n"
     "2 2 3 4 . . .",
     {"pack 102: 8", "unpack: 8"}},
    {"frostbolt in a corner",
     kFunctionalFrostbolt,
     0,
     0,
     0,
     0,
     "4 5 1 . . . .\n"
     "2 3 4 . . . .",
     "W102(4_) W102(5_) 1 . . . .\n"
     "W102(2_) W102(3_) 4 . . . .",
     "4 5 1 . . . .\n"
     "2 3 4 . . . .",
     {"pack 102: 4", "unpack: 4"}},
    {"pyroblast: three asked, two fruits takeable, wraps not taken",
     kFunctionalPyroblast,
     3,
     0,
     0,
     0,
     "1 W101(2) 3 I5(4) 5~ . .",
     "W103(1_) W101(2) W103(3_) I5(4) 5~ . .",
     "1 W101(2) 3 I5(4) 5~ . .",
     {"pack 103: 2", "unpack: 2"}},
    {"vine: the two highest rows that hold anything; the newest wrap stays",
     kFunctionalVine,
     2,
     1,
     3,
     3,
     "2 3 . . . . .\n"
     "3 2 4 . . . .\n"
     "4 5 2 . . . .\n"
     "5 4 3 . . . .",
     "W105(2_) W105(3_) . . . . .\n"
     "W105(3_) W105(2_) W105(4_) . . . .\n"
     "4 5 2 . . . .\n"
     "5 4 3 . . . .",
     "2 3 . . . . .\n"
     "3 2 W105(4_) . . . .\n"
     "4 5 2 . . . .\n"
     "5 4 3 . . . .",
     {"pack 105: 5", "unpack: 4"}},
    {"vine keeps one wrap even when told to keep none",
     kFunctionalVine,
     1,
     0,
     0,
     0,
     ". . . . . . .\n"
     "2 S7 3 . . . .\n"
     "4 5 2 . . . .",
     ". . . . . . .\n"
     "W105(2_) S7 W105(3_) . . . .\n"
     "4 5 2 . . . .",
     ". . . . . . .\n"
     "2 S7 W105(3_) . . . .\n"
     "4 5 2 . . . .",
     {"pack 105: 2", "unpack: 1"}},
    {"vine on an empty board", kFunctionalVine, 2, 1, 0, 0, "", "", "", {"pack 105: 0", "unpack: 0"}},
};

// The helpers take the kind of board, so that the same steps and expectations run once on the
// player's board and once on the computer's.
class SkillFunctionals : public test::SkillTest {
 protected:
  CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
  // Empties the board between the cases of one test, which share a single board. Without it,
  // leftovers such as the wrap that vine keeps would show up in the next case's texts.
  void clearBoard() {
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 8; ++row) board->removeTileAt(column, row, true);
    }
    // Items lie on the layer, outside the cells.
    std::vector<engine::Node*> items;
    // The items are collected first and removed afterwards, because removing a child changes the
    // very list this loop walks.
    for (engine::Node* child : world->getChildren()) {
      auto* piece = dynamic_cast<GameEntity*>(child);
      if (piece && piece->category == kCategoryItem) items.push_back(child);
    }
    for (engine::Node* item : items) item->removeFromParentAndCleanup(true);
  }
  void runWrapCases(BoardKind boardKind);
  std::vector<int> looksKeptByAWrap(BoardKind boardKind);
  void magnetRun(BoardKind boardKind);
};

// Takes each case through the life of a skill: execute, removeResult, the running time, the end.
// The board is compared with its text after every stage, so a change that comes too early or too
// late fails at the stage where it happens.
void SkillFunctionals::runWrapCases(BoardKind boardKind) {
  makeBoard(boardKind);
  for (const WrapCase& skill : kWrapCases) {
    SCOPED_TRACE(skill.name);
    clearBoard();
    // The fixture keeps adding to this list, so lines of the case before would fail the comparison
    // at the end of this one.
    told.clear();
    draw(skill.before);
    // Listens only to notices sent to the owner component, and starts before the skill exists so
    // that the start notice cannot be missed.
    auto notices = test::BusRecorder::listen({kMsgSkillEffectStart, kMsgSkillEffectFinish}, ownerComponent);
    Ref<FunctionalSkill> functional = make(skill.functional, skill.p1, skill.p2);
    exec(functional, skill.column, skill.row);
    // Executing only chooses: nothing is marked, hit or run.
    EXPECT_BOARD(board, skill.before);
    // This is the step that puts the wraps on the board and starts the clock.
    functional->removeResult();
    EXPECT_BOARD(board, skill.wrapped);
    EXPECT_EQ(notices->count(kMsgSkillEffectStart), 1);
    // The third one-second tick ends a time of three seconds.
    wait(kTime - 0.5f);
    EXPECT_BOARD(board, skill.wrapped);
    EXPECT_EQ(notices->count(kMsgSkillEffectFinish), 0);
    // 2.5 s have passed and this makes 3.5 s, so the tick at 3 s falls inside this wait with half
    // a second to spare on both sides.
    wait(1.0f);
    EXPECT_BOARD(board, skill.after);
    EXPECT_EQ(notices->count(kMsgSkillEffectFinish), 1);
    // Compared last, since the unpack line is only written when the time ends.
    EXPECT_EQ(told, skill.told);
    notices->stop();
  }
}

TEST_F(SkillFunctionals, WrappingSkillsWrapTheirAreaForTheirTimeOnThePlayersBoard) {
  runWrapCases(BoardKind::kPlayer);
}

TEST_F(SkillFunctionals, WrappingSkillsWrapTheirAreaForTheirTimeOnTheComputersBoard) {
  runWrapCases(BoardKind::kComputer);
}

// The looks a fruit shows, seen on the fruit its wrap holds.
std::vector<int> SkillFunctionals::looksKeptByAWrap(BoardKind boardKind) {
  // Gives the tile the effect id 15, wraps it with frostbolt, and reads the ids from the fruit
  // inside the wrap. A result of {-1} means that the wrap's fruit or its effect component was not
  // found, which keeps that failure apart from an honest empty list.
  makeBoard(boardKind);
  draw("2 . . . . . .");
  // The effect must be on the tile before the skill runs, as the wrap's fruit can only take over
  // looks that are already there.
  bus()->dispatchMessageWithType(kMsgAddEffect, nullptr, board->tileAt(0, 0), engine::Integer::create(15));
  Ref<FunctionalSkill> functional = make(kFunctionalFrostbolt);
  exec(functional, 0, 0);
  functional->removeResult();
  functional->stopContinueSchedule();
  GameEntity* inner = test::boardtext::innerOf(board->tileAt(0, 0), "WrapComponent");
  if (!inner) return {-1};
  // The two boards give their tiles effect components of different names, and the lookup goes by
  // name.
  const char* effects = boardKind == BoardKind::kPlayer ? "TileEffectComponent" : "AITileEffectComponent";
  auto* looks = dynamic_cast<test::StandInTileEffect*>(inner->getComponent(effects));
  return looks ? looks->added : std::vector<int>{-1};
}

TEST_F(SkillFunctionals, AWrappedFruitKeepsItsLooksOnThePlayersBoard) {
  EXPECT_EQ(looksKeptByAWrap(BoardKind::kPlayer), std::vector<int>{15});
}

TEST_F(SkillFunctionals, AWrappedFruitOnTheComputersBoardHasNoLooksToKeep) {
  EXPECT_EQ(looksKeptByAWrap(BoardKind::kComputer), std::vector<int>{});
}

// Tells whether an attack follows a removal.
class AttackRecorder : public FunctionalDelegate {
 public:
  // Notes how many pieces each attack was given. The list staying empty is what proves that no
  // attack was made.
  void attackUseResult(engine::Array* removed, engine::Array*) override {
    attacks.push_back(static_cast<int>(removed->count()));
  }
  std::vector<int> attacks;
};

// Unlike the wrapping skills, rebirth acts during execution: the row is hit and its special runs
// before removeResult, which then only takes the pieces away.
TEST_F(SkillFunctionals, RebirthHitsTheBottomRowRunsItsSpecialsAndRemovesItWithoutAnAttack) {
  makeBoard();
  draw(
      "2 3 . . . . .\n"
      "W101:4(1) 1+1 3 . 4~ . .");
  std::vector<Ref<test::BusRecorder>> heard;
  // One recorder for each of the three pieces that get hit. They are bound to the pieces and must
  // be in place before exec, which sends the messages.
  for (int column = 0; column < 3; ++column) {
    heard.push_back(test::BusRecorder::listen(
        {kMsgAnswerFunctionalEffect, kMsgWrapDisappear, kMsgWrapExplode, kMsgFruitExplode, kMsgRunSpecial},
        board->tileAt(column, 0)));
  }
  Ref<FunctionalSkill> rebirth = make(kFunctionalRebirth);
  AttackRecorder attacks;
  rebirth->setDelegate(&attacks);
  // The cell (3, 5) is empty and far from the bottom row, which shows that the skill does not
  // depend on where it is used.
  exec(rebirth, 3, 5, true);
  EXPECT_BOARD(board,
               "2 3 . . . . .\n"
               "W101:4(1)*! 1+1*! 3*! . 4~ . .");
  // The order within each list counts. A wrap gets the wrap messages in place of the fruit's, and
  // kMsgRunSpecial reaches only the fruit that carries a special, after its explosion.
  const std::vector<std::vector<unsigned>> expected = {
      {kMsgAnswerFunctionalEffect, kMsgWrapDisappear, kMsgWrapExplode},
      {kMsgAnswerFunctionalEffect, kMsgFruitExplode, kMsgRunSpecial},
      {kMsgAnswerFunctionalEffect, kMsgFruitExplode}};
  for (size_t column = 0; column < heard.size(); ++column) {
    std::vector<unsigned> types;
    for (const auto& message : heard[column]->messages) types.push_back(message->getType());
    EXPECT_EQ(types, expected[column]) << "column " << column;
    heard[column]->stop();
  }
  // The fruit whose special runs is already hidden here, while it still stands in its cell.
  EXPECT_FALSE(board->tileAt(1, 0)->isVisible());
  ASSERT_EQ(test::StandInFunctional::runs().size(), 1u);
  EXPECT_EQ(test::StandInFunctional::runs()[0].get(), board->tileAt(1, 0));

  rebirth->removeResult();
  wait(0.1f);
  // The three hit pieces are gone and the 2 and 3 above them have dropped one row, to (0, 0) and
  // (1, 0). The `4~` was never hit and stays.
  EXPECT_BOARD(board, "2 3 . . 4~ . .");
  EXPECT_TRUE(attacks.attacks.empty());
}

// Twelve recorders cover the 3 x 3 block around (1, 1) and the column beside it, so that a mark
// outside the block would be seen as well.
TEST_F(SkillFunctionals, TheTimeBombMarksItsBlockThatStillStandsForTheSkillsTime) {
  makeBoard();
  draw(
      "5 4 3 2 . . .\n"
      "4 2 W101(3) 1 . . .\n"
      "3 4~ 5 4 . . .");
  // Filled row by row from the bottom, so the recorder of a cell is at row * 4 + column; the
  // reading loop below relies on this order. For (2, 1) that is 6.
  std::vector<Ref<test::BusRecorder>> marks;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column)
      marks.push_back(test::BusRecorder::listen({kMsgTimeBombBlack}, board->tileAt(column, row)));
  }
  Ref<FunctionalSkill> bomb = make(kFunctionalTimeBomb);
  exec(bomb, 1, 1);
  // A tile that has left its cell before the removal is not marked.
  board->removeTileAt(0, 2, true);
  bomb->removeResult();
  std::string marked;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      auto& recorder = marks[static_cast<size_t>(row * 4 + column)];
      // No message means no mark, so only marked cells get into the text.
      if (recorder->messages.empty()) continue;
      marked += "(" + std::to_string(column) + "," + std::to_string(row) + ")";
      // The mark carries the skill's time in seconds, here 3.
      EXPECT_FLOAT_EQ(static_cast<engine::Float*>(recorder->messages[0]->getData())->getValue(), kTime);
    }
  }
  for (auto& recorder : marks) recorder->stop();
  // Four cells are left out: (1, 0) with its `4~`, (0, 2) whose tile was removed, and (3, 0) to
  // (3, 2), which lie outside the block. The wrap at (2, 1) is marked like a fruit.
  EXPECT_EQ(marked, "(0,0)(2,0)(0,1)(1,1)(2,1)(1,2)(2,2)");
  // The tiles stay, and nothing is left to end.
  EXPECT_BOARD(board,
               ". 4 3 2 . . .\n"
               "4 2 W101(3) 1 . . .\n"
               "3 4~ 5 4 . . .");
  EXPECT_FALSE(bomb->isRunning());
}

// The battle state a skill changes, as text.
std::string stateOf(const BattleModle& state) {
  auto on = [](bool flag) { return flag ? std::string("on") : std::string("off"); };
  return "ignition " + on(state.ignitionOn) + " " + std::to_string(state.ignitionLimit) + " " +
         std::to_string(static_cast<int>(state.ignitionDuration)) + "s, shift " +
         std::to_string(state.columnShift) + ", decrease " + on(state.attackDecreaseOn) + " " +
         std::to_string(state.attackDecrease) + ", slow " + std::to_string(state.fallSlowDown) +
         ", own barrier " + on(state.ownBarrierOn) + " " + std::to_string(state.ownBarrierStrength) +
         ", rival barrier " + on(state.rivalBarrierOn) + " " + std::to_string(state.rivalBarrierStrength);
}

// Brings back the state that stateOf writes as kNone. It is needed between cases because some
// values outlast their skill: ignition stays on, and the attack decrease keeps its 2 after it is
// switched off.
void clearSkillState(BattleModle& state) {
  state.ignitionOn = false;
  state.ignitionLimit = 0;
  state.ignitionDuration = 0;
  state.columnShift = 0;
  state.attackDecreaseOn = false;
  state.attackDecrease = 0;
  // The neutral value is 1 here, not 0.
  state.fallSlowDown = 1;
  state.ownBarrierOn = false;
  state.ownBarrierStrength = 0;
  state.rivalBarrierOn = false;
  state.rivalBarrierStrength = 0;
}

TEST_F(SkillFunctionals, BattleSkillsChangeTheBattleForTheirTime) {
  struct StateCase {
    const char* name;
    int functional;
    float p1, p2;
    // Decides whose barrier goes up: true sets the own barrier, false the rival's.
    bool self;
    const char* during;
    const char* after;
    std::vector<std::string> reports;
  };
  const char* const kNone =
      "ignition off 0 0s, shift 0, decrease off 0, slow 1, own barrier off 0, rival barrier off 0";
  // In the ignition case 4 is p1 and 3s is the Time of the skill's row. In the barrier's report 9
  // is the one fruit the tile factory can draw and 4 is p2.
  const std::vector<StateCase> cases = {
      {"ignition: no timer, nothing ends it",
       kFunctionalLgnition,
       4,
       0,
       false,
       "ignition on 4 3s, shift 0, decrease off 0, slow 1, own barrier off 0, rival barrier off 0",
       "ignition on 4 3s, shift 0, decrease off 0, slow 1, own barrier off 0, rival barrier off 0",
       {}},
      {"column shift",
       kFunctionalBeelzebub,
       3,
       0,
       false,
       "ignition off 0 0s, shift 3, decrease off 0, slow 1, own barrier off 0, rival barrier off 0",
       kNone,
       {}},
      {"attack decrease reads the second parameter and keeps it",
       kFunctionalAttackDecrease,
       5,
       2,
       false,
       "ignition off 0 0s, shift 0, decrease on 2, slow 1, own barrier off 0, rival barrier off 0",
       "ignition off 0 0s, shift 0, decrease off 2, slow 1, own barrier off 0, rival barrier off 0",
       {}},
      {"exhaustion",
       kFunctionalExhaustion,
       3,
       0,
       false,
       "ignition off 0 0s, shift 0, decrease off 0, slow 3, own barrier off 0, rival barrier off 0",
       kNone,
       {}},
      {"own barrier: standing at the end, its attack goes out",
       kFunctionalBarriers,
       2,
       4,
       true,
       "ignition off 0 0s, shift 0, decrease off 0, slow 1, own barrier on 2, rival barrier off 0",
       kNone,
       {"local.sendBattleAttack 9,4,0"}},
      {"rival barrier: only a picture, no attack",
       kFunctionalBarriers,
       2,
       4,
       false,
       "ignition off 0 0s, shift 0, decrease off 0, slow 1, own barrier off 0, rival barrier on 2",
       kNone,
       {}},
  };
  makeBoard();
  for (const StateCase& skill : cases) {
    SCOPED_TRACE(skill.name);
    BattleModle& state = modle<BattleModle>();
    clearSkillState(state);
    reports.clear();
    Ref<FunctionalSkill> functional = make(skill.functional, skill.p1, skill.p2);
    exec(functional, -1, -1, skill.self);
    // Execution alone must leave the battle untouched. A failure here ends the test, as the later
    // comparisons would mean nothing.
    ASSERT_EQ(stateOf(state), kNone);
    functional->removeResult();
    EXPECT_EQ(stateOf(state), skill.during);
    // Half a second past the last tick, so a skill with a timer has ended by now.
    wait(kTime + 0.5f);
    EXPECT_EQ(stateOf(state), skill.after);
    EXPECT_EQ(reports, skill.reports);
  }
}

// The magnet on a board: two attacks of the board's own kind and one of the other, before its end, and one
// after; what it posts for them.
void SkillFunctionals::magnetRun(BoardKind boardKind) {
  makeBoard(boardKind);
  const bool player = boardKind == BoardKind::kPlayer;
  const unsigned attack = player ? kMsgBattleAttack : kMsgAIBattleAttack;
  // Listens to both kinds without a receiver, so a decrease posted for the wrong side would appear
  // in the list too.
  auto decreases = test::BusRecorder::listen({kMsgProgressDecrease, kMsgAIProgressDecrease});
  Ref<FunctionalSkill> magnet = make(kFunctionalMagnet);
  exec(magnet, -1, -1);
  magnet->removeResult();
  bus()->dispatchMessageWithType(attack, nullptr, nullptr);
  bus()->dispatchMessageWithType(attack, nullptr, nullptr);
  // The other side's attack, which the magnet must not answer.
  bus()->dispatchMessageWithType(player ? kMsgAIBattleAttack : kMsgBattleAttack, nullptr, nullptr);
  wait(kTime + 0.5f);
  // Sent after the magnet's three seconds, so it must add nothing: four attacks in all, two
  // decreases.
  bus()->dispatchMessageWithType(attack, nullptr, nullptr);
  std::vector<unsigned> posted;
  for (const auto& message : decreases->messages) posted.push_back(message->getType());
  const unsigned decrease = player ? kMsgProgressDecrease : kMsgAIProgressDecrease;
  EXPECT_EQ(posted, (std::vector<unsigned>{decrease, decrease}));
  decreases->stop();
}

TEST_F(SkillFunctionals, TheMagnetTurnsThePlayersAttacksIntoLessProgressForItsTime) {
  magnetRun(BoardKind::kPlayer);
}

TEST_F(SkillFunctionals, TheMagnetTurnsTheComputersAttacksIntoLessProgressForItsTime) {
  magnetRun(BoardKind::kComputer);
}

// With strength 2, one attack leaves the barrier standing and ending it sends the answer. Two
// attacks use it up, and ending it sends nothing.
TEST_F(SkillFunctionals, TheComputersBarrierCountsAttacksAndAnswersOnlyIfItStillStands) {
  makeBoard(BoardKind::kComputer);
  struct BarrierCase {
    int strength, attacks;
    std::vector<std::string> reports;
  };
  for (const BarrierCase& barrier :
       {BarrierCase{2, 1, {"local.sendBattleAttack 9,4,0"}}, BarrierCase{2, 2, {}}}) {
    reports.clear();
    Ref<FunctionalSkill> functional = make(kFunctionalBarriers, static_cast<float>(barrier.strength), 4);
    exec(functional, -1, -1);
    functional->removeResult();
    // No timer: it stands until it is ended; and the player's barrier is not touched.
    EXPECT_FALSE(functional->isRunning());
    EXPECT_FALSE(modle<BattleModle>().ownBarrierOn);
    for (int i = 0; i < barrier.attacks; ++i)
      bus()->dispatchMessageWithType(kMsgAIBattleAttack, nullptr, nullptr);
    // Ends the barrier by hand, since waiting would not do it on this board.
    functional->removeEffect();
    EXPECT_EQ(reports, barrier.reports);
  }
}

}  // namespace
}  // namespace kz
