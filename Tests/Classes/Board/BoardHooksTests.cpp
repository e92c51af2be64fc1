// What the board rules ask of other sources is filed as the library loads: every request to the server and
// the relay, and every link of the functionals. An empty one would fail silently in
// play (a skill that wraps nothing, a board that reports nothing).

#include <gtest/gtest.h>

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/Functionals/FunctionalLinks.h"

namespace kz {
namespace {

TEST(BoardHooksFiled, EveryRequestAndLinkIsFiledWhenTheLibraryLoads) {
  const BoardHooks& hooks = BoardHooks::shared();
  const BoardHooks::Server& server = hooks.server;
  EXPECT_TRUE(server.sendAddEntity && server.sendRemoveEntities && server.sendUpdateEntitiesPosition &&
              server.sendUnPackEntities && server.sendcreateSKill && server.sendBattleAttack);
  const BoardHooks::Local& local = hooks.local;
  EXPECT_TRUE(local.sendAddEntity && local.sendRemoveEntities && local.sendUpdateEntitiesPosition &&
              local.sendUnPackEntities && local.sendAIBattleAttack && local.sendBattleAttack);
  const FunctionalLinks& links = FunctionalLinks::shared();
  EXPECT_TRUE(links.sendPackEntities && links.sendLocalPackEntities && links.sendLocalUnPackEntities &&
              links.sendSkillAttack && links.sendSkillAttackAI && links.sendAISkillAttack);
}

}  // namespace
}  // namespace kz
