// A component running several functionals from one entity: all take at the run, all remove at the
// effect's completion, and an id that names no functional adds none.

#include <gtest/gtest.h>

#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/Functionals/MultiFunctionalComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using engine::Ref;

class MultiFunctionals : public test::BoardTest {};

TEST_F(MultiFunctionals, EveryFunctionalTakesAtTheRunAndRemovesAtTheCompletion) {
  makeBoard();
  draw(
      "2 3 4 . . . .\n"
      "3 1 2 4 5 2 3");
  Ref<GameEntity> owner(board->tileAt(1, 1));
  Ref<MultiFunctionalComponent> component(engine::createAutoreleased<MultiFunctionalComponent>());
  component->setOwner(owner);
  component->setBoard(board);
  component->setEffectId(30);
  component->registerMessages();
  component->addFunctionalWithId(kFunctionalExplode, 0);
  component->addFunctionalWithId(kFunctionalRemoveRow, 0);
  {
    engine::test::ExpectLogged none("addFunctionalWithId functional is null");
    EXPECT_EQ(component->addFunctionalWithId(99, 0), nullptr);
  }
  ASSERT_EQ(component->getFunctionals()->count(), 2u);

  auto* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgRunSpecial, nullptr, owner, engine::Integer::create(0));
  // Remove-row runs first (the list runs last to first) and takes row 0 without hitting it; the explode
  // then takes what is left around the owner.
  EXPECT_BOARD(board,
               "2*! 3 4*! . . . .\n"
               "3* 1* 2* 4* 5* 2* 3*");
  bus->dispatchMessageWithType(kMsgPlayGlobalEffectComplete, nullptr, component, nullptr);
  wait(0.1f);
  EXPECT_BOARD(board, ". 3 . . . . .");
  component->cleanup();
}

}  // namespace
}  // namespace kz
