// The functional components built by their makers on boards drawn in text: an item used again before its
// effect has ended, a special fruit whose component is torn down while its effect plays, a special fruit
// whose battle ends before its effect does, a chain of special fruits whose tiles leave the board before
// their effects end, the attack of a special tile, and the next tile changed twice.

#include <gtest/gtest.h>

#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/Functionals/SingleFunctionalComponent.h"
#include "Classes/Components/Functionals/TargetMultiFunctionalComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/ObjectCensus.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

using engine::Ref;
using test::BoardKind;

class FunctionalComponents : public test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    test::useRealFunctionals();
  }
  CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
  // The board with an explode fruit at (1, 0) whose effect is 1; its component, made by the maker.
  SingleFunctionalComponent* makeExplodeFruit() {
    makeBoard();
    draw(
        "2 3 4 . . . .\n"
        "3 1 2 4 5 2 3");
    GameEntity* fruit = board->tileAt(1, 0);
    fruit->effectId = 1;
    test::pieceKit().singleFunctional(fruit, board, kFunctionalExplode);
    return dynamic_cast<SingleFunctionalComponent*>(fruit->getComponent("SingleFunctionalComponent"));
  }
};

TEST_F(FunctionalComponents, AnItemUsedAgainBeforeItsEffectEndsLeavesNoTileTargeted) {
  makeBoard();
  draw(
      "2 3 4 . . . .\n"
      "3 1 2 4 5 2 3");
  Ref<GameEntity> owner(board->tileAt(1, 1));
  Ref<TargetMultiFunctionalComponent> item(engine::createAutoreleased<TargetMultiFunctionalComponent>());
  item->setOwner(owner);
  item->setBoard(board);
  item->setEffectId(30);
  item->registerMessages();
  item->addFunctionalWithId(kFunctionalRemoveRow, 0);

  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, owner);
  EXPECT_BOARD(board,
               "2 3 4 . . . .\n"
               "3* 1* 2* 4* 5* 2* 3*");
  // The second use comes before the first effect's end: the first row goes now, not never.
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, owner);
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, nullptr, item, nullptr);
  wait(0.1f);
  EXPECT_BOARD(board, "2 3 4 . . . .");
  item->cleanup();
}

TEST_F(FunctionalComponents, ASpecialFruitTornDownWhileItsEffectPlaysHearsNoCompletion) {
  SingleFunctionalComponent* component = makeExplodeFruit();
  ASSERT_NE(component, nullptr);
  ASSERT_NE(component->getFunctional(), nullptr);
  Ref<GameEntity> fruit(board->tileAt(1, 0));
  Ref<SingleFunctionalComponent> held(component);

  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, fruit);
  held->cleanup();
  // No row of the component is left on the bus: a completion reaches nothing, and the bus holds it no more.
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, nullptr, held, nullptr);
  EXPECT_BOARD(board,
               "2*! 3*! 4*! . . . .\n"
               "3*! 1 2*! 4 5 2 3");
  wait(0.1f);
  // Only this test and the fruit's filing hold it.
  EXPECT_EQ(held->retainCount(), 2u);
}

TEST_F(FunctionalComponents, ASpecialFruitWhoseBattleEndsBeforeItsEffectIsFreedWithWhatItTook) {
  ASSERT_NE(makeExplodeFruit(), nullptr);
  Ref<GameEntity> fruit(board->tileAt(1, 0));
  Ref<GameEntity> taken(board->tileAt(0, 0));

  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, fruit);
  // The battle ends while the effect plays: the board is torn down and no completion ever comes.
  for (int column = 0; column < 7; ++column) {
    for (int row = 0; row < 2; ++row) board->removeTileAt(column, row, true);
  }
  ASSERT_GT(fruit->retainCount(), 1u);
  bus()->dispatchMessageWithType(kMsgGameEnd, nullptr, nullptr);
  wait(0.1f);
  // Only this test holds the fruit now, and letting it go frees its component and the result it took.
  EXPECT_EQ(fruit->retainCount(), 1u);
  const size_t live = engine::ObjectCensus::live();
  fruit.reset();
  EXPECT_LT(engine::ObjectCensus::live(), live);
  EXPECT_EQ(taken->retainCount(), 1u);
}

TEST_F(FunctionalComponents, AFunctionalIdThatMakesNothingLeavesTheFruitWithoutOne) {
  makeBoard();
  draw("3 1 2 . . . .");
  Ref<GameEntity> fruit(board->tileAt(1, 0));
  test::pieceKit().singleFunctional(fruit, board, 99);
  auto* component =
      dynamic_cast<SingleFunctionalComponent*>(fruit->getComponent("SingleFunctionalComponent"));
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->getFunctional(), nullptr);
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, fruit);
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, nullptr, component, nullptr);
  EXPECT_BOARD(board, "3 1 2 . . . .");
}

// The payloads of the effect requests, as "effect 4 relation 7".
std::vector<std::string> requests(const test::BusRecorder& recorder) {
  std::vector<std::string> lines;
  for (const auto& message : recorder.messages) {
    DictionaryUtil data(static_cast<engine::Dictionary*>(message->getData()));
    lines.push_back("effect " + std::to_string(data.getInt("effectId")) + " relation " +
                    std::to_string(data.getInt("relationId")));
  }
  return lines;
}

TEST_F(FunctionalComponents, AChainRequestsTheDeepestEffectFirstAndEachTileOutlivesItsOwnEffect) {
  makeBoard();
  draw(
      ". . . . 3 . .\n"
      ". . 2 5 1+4 4 .\n"
      ". . 5 1+1 2 . .\n"
      ". . 3 4 5 . .");
  auto effects = test::BusRecorder::listen({kMsgPlaySpecialEffect}, bus()->getBusObject());
  GameEntity* explode = board->tileAt(3, 1);
  GameEntity* cross = board->tileAt(4, 2);
  auto* explodeComponent = explode->getComponent("SingleFunctionalComponent");
  auto* crossComponent = cross->getComponent("SingleFunctionalComponent");
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, explode, engine::Integer::create(7));
  EXPECT_EQ(requests(*effects), (std::vector<std::string>{"effect 4 relation 7", "effect 1 relation 7"}));
  // The cross found its row and column but for what the explode had taken first.
  EXPECT_BOARD(board,
               ". . . . 3*! . .\n"
               ". . 2*! 5*! 1+4*! 4*! .\n"
               ". . 5*! 1+1 2*! . .\n"
               ". . 3*! 4*! 5*! . .");
  // The explode's effect ends first and takes the cross fruit off the board; the cross's own end comes after.
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, nullptr, explodeComponent);
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, nullptr, crossComponent);
  wait(0.1f);
  EXPECT_BOARD(board, ". . . 1+1 . . .");
  // One attack per special tile that removed anything, offline to the relay.
  EXPECT_EQ(reports,
            (std::vector<std::string>{"local.sendBattleAttack 1,2,0", "local.sendBattleAttack 1,1,0"}));
  effects->stop();
}

TEST_F(FunctionalComponents, ASpecialTilesAttackCarriesAPositionPerRemovedTileAtMost) {
  makeBoard();
  // A flat bonus of 15 on special attacks: one removed tile makes an attack of four.
  modle<UserModle>().talentId = 6;
  modle<UserModle>().talentList = {6, 2, 15, 6, 2, 15};
  draw("2 1+1 . . . . .");
  auto attacks = test::BusRecorder::listen({kMsgBattleAttack});
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, board->tileAt(1, 0));
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, nullptr,
                                 board->tileAt(1, 0)->getComponent("SingleFunctionalComponent"));
  ASSERT_EQ(attacks->messages.size(), 1u);
  DictionaryUtil attack(static_cast<engine::Dictionary*>(attacks->messages[0]->getData()));
  EXPECT_EQ(attack.getInt("count"), 4);
  auto* positions = static_cast<engine::Array*>(attack.objectFor("attackResultPosition"));
  ASSERT_EQ(positions->count(), 1u);
  EXPECT_EQ(static_cast<CCPointValue*>(positions->objectAtIndex(0))->getValue(), engine::Point(37.5f, 37.5f));
  attacks->stop();
}

TEST_F(FunctionalComponents, TheNextTileChangedTwiceFiresOnlyItsNewFunctional) {
  makeBoard();
  draw("2 . . . . . .");
  world->nextTile = board->tileAt(0, 0);
  Ref<FunctionalBase> change(FunctionalFactory::sharedFunctionalFactory()->createFunctional(22));
  change->setBoard(board);
  change->execWithData(nullptr);
  change->execWithData(nullptr);
  GameEntity* next = world->nextTile;
  ASSERT_NE(next->functionalId, 0);
  auto* component = dynamic_cast<SingleFunctionalComponent*>(next->getComponent("SingleFunctionalComponent"));
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->getFunctional()->getFunctionalId(), next->functionalId);
  auto effects = test::BusRecorder::listen({kMsgPlaySpecialEffect}, bus()->getBusObject());
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, next);
  ASSERT_EQ(effects->messages.size(), 1u);
  DictionaryUtil effect(static_cast<engine::Dictionary*>(effects->messages[0]->getData()));
  EXPECT_EQ(effect.getInt("effectId"), next->effectId);
  effects->stop();
}

// A special fruit matched in a group: on the player's board it fires when the shake ends, while its group
// still stands and before anything falls; on the computer's board after its group is gone and what stood on
// it has fallen, from its old cell.
TEST_F(FunctionalComponents, AMatchedSpecialFiresBeforeGravityOnThePlayersBoardAndAfterItOnTheComputers) {
  struct Case {
    BoardKind kind;
    const char* after;
  };
  const char* const before =
      "5 . . . . . .\n"
      "3 . 4 . . . .\n"
      "1 1+1 1 2 . . .";
  for (const Case& each :
       {Case{BoardKind::kPlayer, "5 . . 2 . . ."}, Case{BoardKind::kComputer, ". . . 2 . . ."}}) {
    SCOPED_TRACE(each.kind == BoardKind::kPlayer ? "player" : "computer");
    makeBoard(each.kind);
    draw(before);
    auto effects = test::BusRecorder::listen({kMsgPlaySpecialEffect}, bus()->getBusObject());
    board->checkActiveStatus();
    settle();
    if (each.kind == BoardKind::kPlayer) {
      ASSERT_EQ(effects->messages.size(), 1u);
      DictionaryUtil effect(static_cast<engine::Dictionary*>(effects->messages[0]->getData()));
      bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, nullptr,
                                     effect.objectFor("functionalComponent"));
      wait(0.1f);
    }
    EXPECT_BOARD(board, each.after);
    effects->stop();
    board->stopAndRemoveAllActiveGroups();
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 8; ++row) board->removeTileAt(column, row, true);
    }
    board->cleanup();
    world->removeFromParent();
  }
}

}  // namespace
}  // namespace kz
