// What the board rules ask of other sources is filed as the library loads: every component maker and the
// functionals' link. An empty one would fail silently in play (a piece that does not play, a barrier without
// its attack fruit).

#include <gtest/gtest.h>

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/Functionals/FunctionalLinks.h"

namespace kz {
namespace {

TEST(BoardHooksFiled, EveryMakerAndLinkIsFiledWhenTheLibraryLoads) {
  const BoardHooks& hooks = BoardHooks::shared();
  const BoardHooks::Makers& makers = hooks.makers;
  EXPECT_TRUE(makers.tileEffect && makers.aiTileEffect && makers.transferEffect && makers.wrap &&
              makers.skillEffect && makers.singleFunctional && makers.aiSingleFunctional &&
              makers.multiFunctional && makers.skillMultiFunctional && makers.aiSkillMultiFunctional &&
              makers.itemMultiFunctional && makers.aiItemMultiFunctional);
  const FunctionalLinks& links = FunctionalLinks::shared();
  EXPECT_TRUE(links.attackEntityId);
}

}  // namespace
}  // namespace kz
