#pragma once
// Where the player's board reports in a battle against the robot: the server hears the battle's course (the
// combo counts, the fever's end and every skill used), while the robot's board, played by this client, gets
// the attacks and skills through the local relay. The board's other reports (moves, removals, wraps, new
// skill tiles, attack results) go nowhere.
//
// Ownership: the battle screen owns it and the two links it forwards to, which outlive it.

#include "Classes/Components/GameWorld/BattleLink.h"

namespace kz {

class RobotBattleLink : public BattleLink {
 public:
  RobotBattleLink(BattleLink& server, BattleLink& relay) : server_(server), relay_(relay) {}

  void sendBattleAttack(int entityId, int count, bool critical) override;
  void sendSkillAttack(int skillId, int column, int row) override;
  void sendComboCount(int chain) override;
  void sendFeverEnd() override;

 private:
  BattleLink& server_;
  BattleLink& relay_;
};

}  // namespace kz
