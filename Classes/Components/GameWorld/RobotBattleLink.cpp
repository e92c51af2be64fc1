/*
 * Splits the reports between two links: attacks go to the relay alone, combo counts and the
 * fever's end to the server alone, and skills to both, server first.
 */
#include "Classes/Components/GameWorld/RobotBattleLink.h"

namespace kz {

void RobotBattleLink::sendBattleAttack(int entityId, int count, bool critical) {
  relay_.sendBattleAttack(entityId, count, critical);
}

void RobotBattleLink::sendSkillAttack(int skillId, int column, int row) {
  server_.sendSkillAttack(skillId, column, row);
  relay_.sendSkillAttack(skillId, column, row);
}

void RobotBattleLink::sendComboCount(int chain) { server_.sendComboCount(chain); }

void RobotBattleLink::sendFeverEnd() { server_.sendFeverEnd(); }

}  // namespace kz
