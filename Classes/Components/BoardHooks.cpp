#include "Classes/Components/BoardHooks.h"

#include "Classes/Network/BattleRequest.h"

namespace kz {

namespace {

BattleRequest* server() { return BattleRequest::getInstance(); }

// The game server's side is the network client's battle requests; the local relay files its own side, and
// the component makers are filed by the sources that define the components.
BoardHooks withServer() {
  BoardHooks hooks;
  BoardHooks::Server& to = hooks.server;
  to.sendAddEntity = [](int entityId, int column, int row, int category, int functionalId, int kind,
                        int value) {
    server()->sendAddEntity(entityId, column, row, category, functionalId, kind, value);
  };
  to.sendRemoveEntities = [](engine::Array* cells, int kind) { server()->sendRemoveEntities(cells, kind); };
  to.sendUpdateEntitiesPosition = [](engine::Array* moves) { server()->sendUpdateEntitiesPosition(moves); };
  to.sendUnPackEntities = [](engine::Array* unwraps) { server()->sendUnPackEntities(unwraps); };
  to.sendcreateSKill = [](int groupEntityId, int skillId) {
    server()->sendcreateSKill(groupEntityId, skillId);
  };
  to.sendBattleAttack = [](int entityId, int count, bool critical) {
    server()->sendBattleAttack(entityId, count, critical ? 1 : 0);
  };
  return hooks;
}

}  // namespace

BoardHooks& BoardHooks::shared() {
  static BoardHooks hooks = withServer();
  return hooks;
}

}  // namespace kz
