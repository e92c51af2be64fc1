/*
 * Forwards the board's reports to the shared battle request object, one call for one call and with
 * the arguments in the same order. It keeps no state, queues nothing and returns nothing to the
 * board, so a report goes to the request object at the moment the board makes it.
 */
#include "Classes/Layers/Battle/ServerBattleLink.h"

#include "Classes/Network/BattleRequest.h"

namespace kz {

namespace {

// Looked up on every report, so the link holds no pointer to the request object.
BattleRequest* server() { return BattleRequest::getInstance(); }

}  // namespace

void ServerBattleLink::sendAddEntity(int entityId, int column, int row, int category, int functionalId,
                                     int kind, int value) {
  server()->sendAddEntity(entityId, column, row, category, functionalId, kind, value);
}

void ServerBattleLink::sendRemoveEntities(engine::Array* cells, int kind) {
  server()->sendRemoveEntities(cells, kind);
}

void ServerBattleLink::sendUpdateEntitiesPosition(engine::Array* moves) {
  server()->sendUpdateEntitiesPosition(moves);
}

void ServerBattleLink::sendUnPackEntities(engine::Array* unwraps) { server()->sendUnPackEntities(unwraps); }

void ServerBattleLink::sendPackEntities(int wrapId, engine::Array* inners) {
  server()->sendPackEntities(wrapId, inners);
}

void ServerBattleLink::sendcreateSKill(int groupEntityId, int skillId) {
  server()->sendcreateSKill(groupEntityId, skillId);
}

void ServerBattleLink::sendBattleAttack(int entityId, int count, bool critical) {
  // The request takes the critical flag as a number: 1 for a critical attack, 0 for an ordinary
  // one.
  server()->sendBattleAttack(entityId, count, critical ? 1 : 0);
}

void ServerBattleLink::sendBattleAttackResult(engine::Array* results, int category, int functionalId,
                                              int kind) {
  server()->sendBattleAttackResult(results, category, functionalId, kind);
}

void ServerBattleLink::sendSkillAttack(int skillId, int column, int row) {
  server()->sendSkillAttack(skillId, column, row);
}

void ServerBattleLink::sendComboCount(int chain) { server()->sendComboCount(chain); }

void ServerBattleLink::sendFeverEnd() { server()->sendFeverEnd(); }

}  // namespace kz
