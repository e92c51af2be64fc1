/*
 * Forwards attacks and skill uses to the shared local relay, looked up at each call, so the link
 * itself keeps no state.
 */
#include "Classes/Components/GameWorld/RelayBattleLink.h"

#include "Classes/Components/GameWorld/LocalBattleRequest.h"

namespace kz {

void RelayBattleLink::sendBattleAttack(int entityId, int count, bool critical) {
  LocalBattleRequest::getInstance()->sendBattleAttack(entityId, count, critical);
}

void RelayBattleLink::sendSkillAttack(int skillId, int column, int row) {
  LocalBattleRequest::getInstance()->sendSkillAttackAI(skillId, column, row);
}

}  // namespace kz
