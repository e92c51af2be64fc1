// The skill, item and computer-board functional components, made by their makers, on boards drawn in text:
// when each runs its functionals, when it takes their results off, whom it tells, and what it leaves on the
// bus; and the older one-functional, item and skill components.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Functionals/AISkillMultiFunctionalComponent.h"
#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/Functionals/ItemFunctionalComponent.h"
#include "Classes/Components/Functionals/SkillFunctionalComponent.h"
#include "Classes/Components/Functionals/SkillMultiFunctionalComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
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
using test::BusRecorder;

constexpr int kFrostbolt = kFunctionalFrostbolt;  // the skill of that functional, wrapping in frost
constexpr int kColumnItem = 24;
constexpr int kTargetItem = 25;  // remove-column, asking for its target

// Fixture for the tests below. The cases drive components through bus messages, then compare the
// board with a text drawing. Drawings list the top row first, so the last line is row 0, and
// columns count from 0 at the left.
class SkillComponents : public test::SkillTest {
 protected:
  // The base set-up must come first; the switch to the real functionals follows it, so that the
  // boards change as the functionals decide.
  void SetUp() override {
    SkillTest::SetUp();
    test::useRealFunctionals();
  }
  // Adds the item table to what the base writes. Both items name functional 24 and effect 31; only
  // item 25 carries NeedTarget, and that flag is what makes it wait for a touch.
  void writeTables() override {
    SkillTest::writeTables();
    files.writeTable(
        DataTable::kItem,
        test::dict(
            {{"24", test::row({{"Id", "24"}, {"Functional1", "24"}, {"Effect", "31"}})},
             {"25",
              test::row({{"Id", "25"}, {"Functional1", "24"}, {"Effect", "31"}, {"NeedTarget", "1"}})}}));
  }
  CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

  // The component of a skill in use, as the battle component makes it.
  template <typename T>
  Ref<T> skillInUse(int skillId) {
    // The order matters: the component gets its owner and board, then its functionals, and
    // registers on the bus last, so no message can reach it half built.
    Ref<T> skill = engine::createAutoreleased<T>();
    skill->setOwner(battle);
    skill->setBoard(board);
    // The last argument tells the factory whether the functionals are for the computer's board.
    GameObjectFactory::sharedGameObjectFactory()->createSkillFunctionals(skillId, skill.get(), skill.get(),
                                                                         kind == BoardKind::kComputer);
    skill->registerMessages();
    // Only on the player's board does the component listen for the end of its effect. The
    // computer's component takes its results at once and needs no such message.
    if (kind == BoardKind::kPlayer) skill->registerEffectCompleteMessages();
    return skill;
  }
  // Builds the payload of a run request. "self" starts as false; a test that needs the user's own
  // side overwrites the entry afterwards.
  engine::Dictionary* cell(int column, int row) {
    engine::Dictionary* data = functional_data::cellData(column, row, 1);
    data->setObject(engine::Bool::create(false), "self");
    return data;
  }
  // An older component on the piece, acting on this board's layer.
  template <typename T>
  Ref<T> attachOlder(GameEntity* owner) {
    return Ref<T>(GameObjectFactory::attach<T>(owner, [this](T* made) { made->setGameWorld(world); }));
  }
  // The text-board helper hands back a const entity, while the bus and the component calls need a
  // mutable one, hence the cast.
  GameEntity* itemAt(int column, int row) {
    return const_cast<GameEntity*>(test::boardtext::itemAt(board, column, row));
  }

  // Stands for the battle component, the owner of a skill in use.
  Ref<engine::Object> battle = engine::Ref<engine::Object>::adopt(new engine::Object());
};

// Seven pieces: (0,0) to (3,0) on the lower line and (0,1) to (2,1) on the upper. Skills run at
// (1,0) reach columns 0 to 2, which leaves the 5 at (3,0) outside.
const char* const kBefore =
    "2 3 4 . . . .\n"
    "3 1 2 5 . . .";
// The same board with the six pieces in columns 0 to 2 wrapped. The number in brackets is the
// piece's own colour, which comes back when the wrap goes.
const char* const kWrapped =
    "W102(2_) W102(3_) W102(4_) . . . .\n"
    "W102(3_) W102(1_) W102(2_) 5 . . .";

// One table of battle kinds goes through the whole life of the skill: request, effect end, wrap,
// time up, unwrap. Only the online battle against a player may leave entries in told and reports.
TEST_F(SkillComponents, ThePlayersSkillWrapsOnceItsEffectHasPlayedAndTellsTheServerOnlyOnline) {
  struct Case {
    const char* name;
    bool networked, robot;
    std::vector<std::string> told;
    std::vector<std::string> serverReports;
  };
  // The unwrap report spells its functional key so; the row order is the wraps' order.
  const std::string unwrapped =
      "server.sendUnPackEntities {innerId=3 column=0 row=0 funcationalId=0 category=1} "
      "{innerId=1 column=1 row=0 funcationalId=0 category=1} {innerId=2 column=2 row=0 funcationalId=0 "
      "category=1} {innerId=2 column=0 row=1 funcationalId=0 category=1} {innerId=3 column=1 row=1 "
      "funcationalId=0 category=1} {innerId=4 column=2 row=1 funcationalId=0 category=1}";
  const std::vector<Case> cases = {
      {"against the computer", false, false, {}, {}},
      {"against a robot", true, true, {}, {}},
      {"online against a player", true, false, {"link.sendPackEntities 102: 6"}, {unwrapped}},
  };
  makeBoard();
  for (const Case& battleKind : cases) {
    SCOPED_TRACE(battleKind.name);
    // The board is made once for all cases, so every cell of its 7 columns and 8 rows is emptied
    // before the next drawing.
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 8; ++row) board->removeTileAt(column, row, true);
    }
    told.clear();
    reports.clear();
    modle<BattleModle>().networked = battleKind.networked;
    modle<BattleModle>().robotBattle = battleKind.robot;
    draw(kBefore);
    // The battle object owns the skill, so the completion message is addressed to it and not to
    // the component.
    auto done = BusRecorder::listen({kMsgUseItemComplete}, battle);
    std::vector<std::string> wrapKeys;
    // Forgets the report of the previous case; otherwise an offline case could read keys that it
    // never sent.
    serverEnd.lastPacked.reset();
    Ref<SkillMultiFunctionalComponent> skill = skillInUse<SkillMultiFunctionalComponent>(kFrostbolt);
    // The request only starts the effect. The board must still be unchanged, yet the use already
    // counts as complete, so completion does not mean that the results are on the board.
    bus()->dispatchMessageWithType(kMsgExecFunction, nullptr, skill, cell(1, 0));
    EXPECT_BOARD(board, kBefore);
    EXPECT_EQ(done->messages.size(), 1u);
    bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, nullptr, skill);
    EXPECT_BOARD(board, kWrapped);
    EXPECT_EQ(told, battleKind.told);
    // Stays null in the battles that report nothing, and then wrapKeys stays empty. Otherwise the
    // first packed entry gives its keys in the order they were set.
    if (engine::Array* inners = serverEnd.lastPacked.get()) {
      for (const auto& entry : static_cast<engine::Dictionary*>(inners->objectAtIndex(0))->entries())
        wrapKeys.push_back(std::get<std::string>(entry.key));
    }
    // The wrap report spells its key "functionalId", unlike the unwrap report above, so both
    // spellings are pinned here along with the key order.
    if (!battleKind.told.empty()) {
      EXPECT_EQ(wrapKeys, (std::vector<std::string>{"innerId", "column", "row", "functionalId", "category"}));
    }
    // Its rows are gone with the effect: a late request runs nothing.
    bus()->dispatchMessageWithType(kMsgExecFunction, nullptr, skill, cell(5, 5));
    // The same request addressed to the owner must not reach the skill either: the count of
    // completions stays at one.
    bus()->dispatchMessageWithType(kMsgExecFunction, nullptr, battle, cell(5, 5));
    EXPECT_EQ(done->messages.size(), 1u);
    // Half a second beyond the skill's time, enough for the wraps to come off and for the online
    // case to send its unwrap report.
    wait(kTime + 0.5f);
    EXPECT_BOARD(board, kBefore);
    EXPECT_EQ(reports, battleKind.serverReports);
    done->stop();
  }
}

// No effect-complete message is sent here: the wrap, the completion and the relay's pack message
// must all have happened when the single dispatch returns. The unpack message follows only once
// the time has run out.
TEST_F(SkillComponents, TheComputersSkillWrapsAtOnceAndTheRelayShowsIt) {
  makeBoard(BoardKind::kComputer);
  auto relay = BusRecorder::listen({kMsgOppPackEntitiesLocal, kMsgOppUnPackEntitiesLocal});
  auto done = BusRecorder::listen({kMsgUseItemComplete}, battle);
  draw(kBefore);
  Ref<AISkillMultiFunctionalComponent> skill = skillInUse<AISkillMultiFunctionalComponent>(kFrostbolt);
  bus()->dispatchMessageWithType(kMsgExecFunction, nullptr, skill, cell(1, 0));
  EXPECT_BOARD(board, kWrapped);
  EXPECT_EQ(done->messages.size(), 1u);
  ASSERT_EQ(relay->messages.size(), 1u);
  EXPECT_EQ(relay->messages[0]->getType(), kMsgOppPackEntitiesLocal);
  wait(kTime + 0.5f);
  EXPECT_BOARD(board, kBefore);
  ASSERT_EQ(relay->messages.size(), 2u);
  EXPECT_EQ(relay->messages[1]->getType(), kMsgOppUnPackEntitiesLocal);
  relay->stop();
  done->stop();
  skill->cleanup();
}

TEST_F(SkillComponents, TearingDownTheComputersSkillTakesItsBarrierOffTheBusWithoutAnAttack) {
  makeBoard(BoardKind::kComputer);
  Ref<AISkillMultiFunctionalComponent> skill =
      skillInUse<AISkillMultiFunctionalComponent>(kFunctionalBarriers);
  bus()->dispatchMessageWithType(kMsgExecFunction, nullptr, skill, cell(-1, -1));
  // This Ref keeps the barrier alive through the cleanup, so that its count can still be read
  // afterwards.
  Ref<FunctionalBase> barrier(static_cast<FunctionalBase*>(skill->getFunctionals()->objectAtIndex(0)));
  wait(0.1f);
  // Read just before the cleanup, so the difference of exactly one below comes from what the
  // cleanup let go.
  const unsigned standing = barrier->retainCount();
  skill->cleanup();
  // Its registration held it; a later attack reaches nothing.
  EXPECT_EQ(barrier->retainCount(), standing - 1);
  bus()->dispatchMessageWithType(kMsgAIBattleAttack, nullptr, nullptr);
  EXPECT_TRUE(reports.empty());
}

// Each case touches a fresh skill tile and compares three things: the link calls, the messages to
// the own board, and the single kMsgUseSkill that goes out whatever the battle kind.
TEST_F(SkillComponents, ASkillTileTouchedTellsWhomTheBattleNeeds) {
  struct Case {
    const char* name;
    bool networked, robot;
    int skillId;
    std::vector<std::string> told;
    int selfUses;
  };
  // A robot battle is also a networked one, so it makes both calls, the server's before the
  // computer's. The barrier case differs from the first only in its skill, which adds one
  // kMsgSelfSkillUse.
  const std::vector<Case> cases = {
      {"against the computer", false, false, kFrostbolt, {"link.sendSkillAttackAI 100 -1,-1"}, 0},
      {"online", true, false, kFrostbolt, {"link.sendSkillAttack 100 -1,-1"}, 0},
      {"against a robot",
       true,
       true,
       kFrostbolt,
       {"link.sendSkillAttack 100 -1,-1", "link.sendSkillAttackAI 100 -1,-1"},
       0},
      {"a skill for both boards tells the own board too",
       false,
       false,
       kFunctionalBarriers,
       {"link.sendSkillAttackAI 107 -1,-1"},
       1},
  };
  makeBoard();
  for (const Case& use : cases) {
    SCOPED_TRACE(use.name);
    told.clear();
    modle<BattleModle>().networked = use.networked;
    modle<BattleModle>().robotBattle = use.robot;
    Ref<GameEntity> tile(GameObjectFactory::sharedGameObjectFactory()->createSkill(use.skillId));
    GameObjectFactory::sharedGameObjectFactory()->setupSkillComponents(tile, board);
    // The component is looked up by its registered name; the cast gives null if another type sits
    // under that name, which the next check catches.
    auto* component =
        dynamic_cast<SkillMultiFunctionalComponent*>(tile->getComponent("MultiFunctionalComponent"));
    ASSERT_NE(component, nullptr);
    auto heard = BusRecorder::listen({kMsgSelfSkillUse, kMsgUseSkill});
    // The trigger is addressed to the tile and not to the component found above.
    bus()->dispatchMessageWithType(kMsgTriggerSkill, nullptr, tile);
    EXPECT_EQ(told, use.told);
    EXPECT_EQ(heard->count(kMsgSelfSkillUse), use.selfUses);
    EXPECT_EQ(heard->count(kMsgUseSkill), 1);
    heard->stop();
    tile->cleanupComponents();
  }
}

// A skill component reached by kMsgRunSpecial asks for its board-wide effect at the given cell, passing on
// whose skill it is as the functionals read it.
TEST_F(SkillComponents, ASkillComponentRunAsASpecialAsksForItsEffectWithTheUsersSide) {
  makeBoard();
  Ref<SkillMultiFunctionalComponent> skill = skillInUse<SkillMultiFunctionalComponent>(kFrostbolt);
  auto heard = BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
  engine::Dictionary* data = cell(2, 3);
  // Overwrites the false that cell() put there, so the check below proves that the value is passed
  // on and not a default.
  data->setObject(engine::Bool::create(true), "self");
  functional_data::setInt(data, "skillId", kFrostbolt);
  skill->runSpecail(data);
  ASSERT_EQ(heard->messages.size(), 1u);
  auto* payload = dynamic_cast<engine::Dictionary*>(heard->messages[0]->getData());
  ASSERT_NE(payload, nullptr);
  EXPECT_EQ(functional_data::intFor(payload, "skillId"), kFrostbolt);
  EXPECT_TRUE(functional_data::boolFor(payload, "self"));
  // The payload carries the component's own id, which ties the effect to the component that asked
  // for it.
  EXPECT_EQ(functional_data::intFor(payload, "relationId"), static_cast<int>(skill->id()));
  auto* position = dynamic_cast<CCPointValue*>(payload->objectForKey("position"));
  ASSERT_NE(position, nullptr);
  // The centre of cell (2,3) on a grid of 75 units: (2 + 0.5) * 75 = 187.5 and (3 + 0.5) * 75 =
  // 262.5.
  EXPECT_EQ(position->getValue(), engine::Point(187.5f, 262.5f));
  heard->stop();
  skill->cleanupMessages();
}

// Follows the item through its two waits: first for a target, with no effect asked for, then for
// the effect's end, with the column taken but still standing.
TEST_F(SkillComponents, AnItemThatNeedsATargetWaitsForTheTouchThenTakesThatColumnWhenItsEffectHasPlayed) {
  makeBoard();
  draw(
      ". . . . 3 . .\n"
      "2 3 4 5 2 3 4\n"
      "I25(3) 1 2 4 5 2 3");
  GameEntity* item = itemAt(0, 0);
  ASSERT_NE(item, nullptr);
  auto choosing = BusRecorder::listen({kMsgInChooseMode}, world);
  auto effects = BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
  auto done = BusRecorder::listen({kMsgUseItemComplete}, item);
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, item);
  EXPECT_EQ(choosing->messages.size(), 1u);
  EXPECT_TRUE(effects->messages.empty());
  auto* component = item->getComponent("MultiFunctionalComponent");
  // The target travels as a cell, column 4 and row 0, not as a position in pixels.
  bus()->dispatchMessageWithType(kMsgChooseTarget, nullptr, component,
                                 CCPointValue::create(engine::Point(4, 0)));
  ASSERT_EQ(effects->messages.size(), 1u);
  DictionaryUtil effect(static_cast<engine::Dictionary*>(effects->messages[0]->getData()));
  EXPECT_EQ(effect.getInt("type"), 31);
  // The effect gets the centre of the chosen cell, not the item's: 4.5 * 75 = 337.5 and 0.5 * 75 =
  // 37.5.
  EXPECT_EQ(static_cast<CCPointValue*>(effect.objectFor("position"))->getValue(),
            engine::Point(337.5f, 37.5f));
  EXPECT_EQ(done->messages.size(), 1u);
  // Taken, not hit: nothing runs and nothing falls until the effect has played.
  EXPECT_BOARD(board,
               ". . . . 3* . .\n"
               "2 3 4 5 2* 3 4\n"
               "I25(3) 1 2 4 5* 2 3");
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, nullptr, component);
  wait(0.1f);
  // All three pieces of column 4 are gone, which empties the top line, so the drawing has only
  // two. The item itself still stands at (0,0).
  EXPECT_BOARD(board,
               "2 3 4 5 . 3 4\n"
               "I25(3) 1 2 4 . 2 3");
  // A touch after the use reaches nothing.
  bus()->dispatchMessageWithType(kMsgChooseTarget, nullptr, component,
                                 CCPointValue::create(engine::Point(1, 0)));
  EXPECT_EQ(effects->messages.size(), 1u);
  for (auto* recorder : {choosing.get(), effects.get(), done.get()}) recorder->stop();
}

TEST_F(SkillComponents, TheComputersItemTakesItsTargetsColumnAtOnce) {
  makeBoard(BoardKind::kComputer);
  draw(
      "2 3 4 5 2 3 4\n"
      "I24(3) 1 2 4 5 2 3");
  GameEntity* item = itemAt(0, 0);
  ASSERT_NE(item, nullptr);
  auto done = BusRecorder::listen({kMsgUseItemComplete}, item);
  auto* payload = engine::Dictionary::create();
  // Only the target's column counts: its row 3 lies above both drawn rows, and the separate
  // "column" entry of 6 must lose to it. Column 2 is emptied while column 6 keeps its 4 and 3.
  payload->setObject(CCPointValue::create(engine::Point(2, 3)), "target");
  functional_data::setInt(payload, "column", 6);
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, item, payload);
  EXPECT_BOARD(board,
               "2 3 . 5 2 3 4\n"
               "I24(3) 1 . 4 5 2 3");
  EXPECT_EQ(done->messages.size(), 1u);
  done->stop();
}

TEST_F(SkillComponents, AComputersSpecialFruitRunsItsChainAndReportsEachAttackBeforeItReturns) {
  makeBoard(BoardKind::kComputer);
  draw(
      "4 5 2 . . . .\n"
      "2 3 1+4 . . . .\n"
      "3 1+1 5 . . . .");
  // The explode at (1,0) covers columns 0 to 2 of rows 0 and 1. The piece that runs is not in the
  // removal list and stays in place, so five cells are reported. Then the 4 falls from (0,2) to
  // (0,0) and the 5 from (1,2) to (1,1).
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, board->tileAt(1, 0));
  // The explode took its block first, so the cross found only (2, 2) untaken; then the block went, the cross
  // fruit with it, and what stood above fell.
  EXPECT_BOARD(board,
               ". 5 . . . . .\n"
               "4 1+1 . . . . .");
  // The mirror hears of each removal and fall, and the player of each attack, the chained cross first.
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "local.sendRemoveEntities (2,2)",
                         "local.sendUpdateEntitiesPosition",
                         "local.sendAIBattleAttack 1,1,0",
                         "local.sendRemoveEntities (0,0) (2,0) (0,1) (1,1) (2,1)",
                         "local.sendUpdateEntitiesPosition (0,2) (0,0) (1,2) (1,1)",
                         "local.sendAIBattleAttack 1,2,0",
                     }));
}

TEST_F(SkillComponents, TearingDownThePlayersSkillEndsItsOwnBarrierQuietly) {
  makeBoard();
  auto merges = BusRecorder::listen({kMsgBarrierSelfAnimationMerge, kMsgBarrierRivalAnimationMerge});
  Ref<SkillMultiFunctionalComponent> skill = skillInUse<SkillMultiFunctionalComponent>(kFunctionalBarriers);
  engine::Dictionary* data = cell(-1, -1);
  // Marks the user's own side; without it the barrier would not be the one that ownBarrierOn
  // reports.
  data->setObject(engine::Bool::create(true), "self");
  bus()->dispatchMessageWithType(kMsgExecFunction, nullptr, skill, data);
  // The barrier goes up only when its effect has played, so the teardown needs this step first to
  // have something to end.
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, nullptr, skill);
  ASSERT_TRUE(modle<BattleModle>().ownBarrierOn);
  // The battle is over: no attack goes out after it, no picture merges, and the barrier is down.
  skill->cleanupSkillContinue();
  // Waits past the barrier's normal end, so a timer left running would show up as a report or a
  // merge message.
  wait(kTime + 0.5f);
  EXPECT_FALSE(modle<BattleModle>().ownBarrierOn);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(merges->messages.empty());
  merges->stop();
}

TEST_F(SkillComponents, ASkillWhoseTimeHasEndedIsCleanedUpAgainHarmlessly) {
  makeBoard();
  // Online, the unwrap is reported to the server, which lets the count of reports show whether the
  // skill ended once or twice.
  goOnline();
  draw(kBefore);
  Ref<SkillMultiFunctionalComponent> skill = skillInUse<SkillMultiFunctionalComponent>(kFrostbolt);
  bus()->dispatchMessageWithType(kMsgExecFunction, nullptr, skill, cell(1, 0));
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, nullptr, skill);
  wait(kTime + 0.5f);
  ASSERT_EQ(reports.size(), 1u);
  // The time has already ended the skill and sent its one report. This second ending must neither
  // touch the board nor report again.
  skill->cleanupSkillContinue();
  wait(0.1f);
  EXPECT_BOARD(board, kBefore);
  EXPECT_EQ(reports.size(), 1u);
}

// The older components.

TEST_F(SkillComponents, TheOlderComponentBuildsItsOwnFunctionalAndRemovesItsResultWhenTheEffectEnds) {
  makeBoard();
  draw(
      "2 3 4 . . . .\n"
      "3 1 2 4 . . .");
  Ref<GameEntity> owner(board->tileAt(1, 0));
  Ref<FunctionalComponent> component = attachOlder<FunctionalComponent>(owner);
  // The older component is given a bare functional id and builds the functional itself; no table
  // row or factory call is involved.
  bus()->dispatchMessageWithType(kMsgChangeFunction, owner, component,
                                 engine::Integer::create(kFunctionalExplode));
  ASSERT_NE(component->getFunctional(), nullptr);
  EXPECT_EQ(component->getFunctional()->getOwnerComponent(), component.get());
  // Only its owner asks it to run.
  bus()->dispatchMessageWithType(kMsgExecFunction, nullptr, component, cell(1, 0));
  EXPECT_BOARD(board,
               "2 3 4 . . . .\n"
               "3 1 2 4 . . .");
  bus()->dispatchMessageWithType(kMsgExecFunction, owner, component, cell(1, 0));
  // The five neighbours of (1,0) are marked but still on the board. The owner at the centre and
  // the 4 at (3,0) are left alone.
  EXPECT_BOARD(board,
               "2*! 3*! 4*! . . . .\n"
               "3*! 1 2*! 4 . . .");
  // This component waits for the end of the special effect, where the item and skill components
  // below wait for the global one.
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, nullptr, component);
  EXPECT_BOARD(board, ". 1 . 4 . . .");
  // Not one of the ids it builds: it drops the one it had.
  bus()->dispatchMessageWithType(kMsgChangeFunction, owner, component, engine::Integer::create(106));
  EXPECT_EQ(component->getFunctional(), nullptr);
  component->cleanup();
  wait(0.1f);
  // With its registrations gone, the two holders left are this test's Ref and the piece it is
  // attached to.
  EXPECT_EQ(component->retainCount(), 2u);
}

TEST_F(SkillComponents, TheOlderItemComponentAsksForItsTargetAndRunsThere) {
  makeBoard();
  draw(
      "2 3 4 5 2 3 4\n"
      "3 1 2 4 5 2 3");
  Ref<GameEntity> owner(board->tileAt(0, 0));
  Ref<ItemFunctionalComponent> item = attachOlder<ItemFunctionalComponent>(owner);
  item->setNeedTarget(true);
  // The item component accepts remove-column and answers null for explode, so a caller has to
  // check the result.
  ASSERT_NE(item->addFunctinalWithId(kFunctionalRemoveColumn, 0), nullptr);
  EXPECT_EQ(item->addFunctinalWithId(kFunctionalExplode, 0), nullptr);
  auto choosing = BusRecorder::listen({kMsgInChooseMode}, world);
  auto done = BusRecorder::listen({kMsgUseItemComplete}, owner);
  // With a target needed, the run request only switches the world to choosing; the use is not
  // complete until a cell arrives.
  bus()->dispatchMessageWithType(kMsgExecFunction, owner, item, cell(0, 0));
  EXPECT_EQ(choosing->messages.size(), 1u);
  EXPECT_TRUE(done->messages.empty());
  // The request came from cell (0,0), but the touch at (5,1) decides: both pieces of column 5 are
  // taken, and column 0 is untouched.
  bus()->dispatchMessageWithType(kMsgChooseTarget, nullptr, item, CCPointValue::create(engine::Point(5, 1)));
  EXPECT_EQ(done->messages.size(), 1u);
  EXPECT_BOARD(board,
               "2 3 4 5 2 3* 4\n"
               "3 1 2 4 5 2* 3");
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, nullptr, item);
  EXPECT_BOARD(board,
               "2 3 4 5 2 . 4\n"
               "3 1 2 4 5 . 3");
  choosing->stop();
  done->stop();
  // The recorded messages name it as their sender.
  choosing->messages.clear();
  // The recorders keep their messages even after stop, so both lists must be emptied before the
  // holders of the component are counted.
  done->messages.clear();
  item->cleanup();
  wait(0.1f);
  EXPECT_EQ(item->retainCount(), 2u);
}

TEST_F(SkillComponents, TheOlderSkillComponentFillsItsSlotsFromTheRowAndEndsOnRequest) {
  makeBoard();
  draw(kBefore);
  // The owner is a plain entity that stands on no cell, so this component acts on the board
  // through its game world alone.
  Ref<GameEntity> owner(engine::createAutoreleased<GameEntity>());
  Ref<SkillFunctionalComponent> skill = attachOlder<SkillFunctionalComponent>(owner);
  auto* which = engine::Dictionary::create();
  functional_data::setInt(which, "skillId", kFrostbolt);
  bus()->dispatchMessageWithType(kMsgChangeSkillFunction, owner, skill, which);
  ASSERT_NE(skill->getSlot(0), nullptr);
  EXPECT_EQ(skill->getSlot(0)->getFunctionalId(), kFunctionalFrostbolt);
  // The parameter comes from the skill's table row, since the message carried nothing but the
  // skill id. That row fills one slot, and the next stays null.
  EXPECT_FLOAT_EQ(skill->getSlot(0)->getParam1(), 2.0f);
  EXPECT_EQ(skill->getSlot(1), nullptr);
  bus()->dispatchMessageWithType(kMsgExecFunction, owner, skill, cell(1, 0));
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, nullptr, skill);
  EXPECT_BOARD(board, kWrapped);
  // Sent before the skill's time is up, so the wraps must come off because of this message and not
  // because of the timer.
  bus()->dispatchMessageWithType(kMsgRemoveSkillEffect, nullptr, skill);
  EXPECT_BOARD(board, kBefore);
  // Its time no longer runs.
  EXPECT_FALSE(skill->getSlot(0)->isRunning());
  skill->cleanup();
  wait(0.1f);
  EXPECT_EQ(skill->retainCount(), 2u);
}

}  // namespace
}  // namespace kz
