#pragma once
// Where the player's board reports in a battle against the computer (tower floors, the offline game, the
// board lessons): its attacks and skill uses go to the local relay (`kz::LocalBattleRequest`), which hands
// them to the computer's board; the rest of the board's reports have no one to hear them. The battle screen
// owns it.

#include "Classes/Components/GameWorld/BattleLink.h"

namespace kz {

class RelayBattleLink : public BattleLink {
 public:
  void sendBattleAttack(int entityId, int count, bool critical) override;
  void sendSkillAttack(int skillId, int column, int row) override;
};

}  // namespace kz
