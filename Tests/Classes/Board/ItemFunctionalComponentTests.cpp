// The functional components built by their makers on boards drawn in text: an item used again before its
// effect has ended, and a special fruit whose component is torn down while its effect plays.

#include <gtest/gtest.h>

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/Functionals/FunctionalMakers.h"
#include "Classes/Components/Functionals/SingleFunctionalComponent.h"
#include "Classes/Components/Functionals/TargetMultiFunctionalComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"

namespace kz {
namespace {

using engine::Ref;

class FunctionalComponents : public test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    installFunctionalMakers();
  }
  CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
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
  makeBoard();
  draw(
      "2 3 4 . . . .\n"
      "3 1 2 4 5 2 3");
  Ref<GameEntity> fruit(board->tileAt(1, 0));
  fruit->effectId = 1;
  BoardHooks::shared().makers.singleFunctional(fruit, board, kFunctionalExplode);
  auto* component =
      dynamic_cast<SingleFunctionalComponent*>(fruit->getComponent("SingleFunctionalComponent"));
  ASSERT_NE(component, nullptr);
  ASSERT_NE(component->getFunctional(), nullptr);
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

TEST_F(FunctionalComponents, AFunctionalIdThatMakesNothingLeavesTheFruitWithoutOne) {
  makeBoard();
  draw("3 1 2 . . . .");
  Ref<GameEntity> fruit(board->tileAt(1, 0));
  BoardHooks::shared().makers.singleFunctional(fruit, board, 99);
  auto* component =
      dynamic_cast<SingleFunctionalComponent*>(fruit->getComponent("SingleFunctionalComponent"));
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->getFunctional(), nullptr);
  bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, fruit);
  bus()->dispatchMessageWithType(kMsgPlaySpecialEffectComplete, nullptr, component, nullptr);
  EXPECT_BOARD(board, "3 1 2 . . . .");
}

}  // namespace
}  // namespace kz
