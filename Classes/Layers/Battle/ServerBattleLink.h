#pragma once
// Where the player's board reports in a battle against another player: every report goes to the game server
// through the battle requests (`kz::BattleRequest`), which relays it to the opponent's mirror. The battle
// screen owns it.

#include "Classes/Components/GameWorld/BattleLink.h"

namespace kz {

class ServerBattleLink : public BattleLink {
 public:
  void sendAddEntity(int entityId, int column, int row, int category, int functionalId, int kind,
                     int value) override;
  void sendRemoveEntities(engine::Array* cells, int kind) override;
  void sendUpdateEntitiesPosition(engine::Array* moves) override;
  void sendUnPackEntities(engine::Array* unwraps) override;
  void sendPackEntities(int wrapId, engine::Array* inners) override;
  void sendcreateSKill(int groupEntityId, int skillId) override;
  void sendBattleAttack(int entityId, int count, bool critical) override;
  void sendBattleAttackResult(engine::Array* results, int category, int functionalId, int kind) override;
  void sendSkillAttack(int skillId, int column, int row) override;
  void sendComboCount(int chain) override;
  void sendFeverEnd() override;
};

}  // namespace kz
