#pragma once
// Where the board tests' boards report. A recording end stands for the game server or for the local relay and
// writes each report it gets down as a line; a following link hands each report of the board to the end that
// the battle model asks for at that moment (through the game's own choice and its robot's mix), so that a
// test may change the kind of battle between two reports.

#include <string>
#include <vector>

#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/RobotBattleLink.h"
#include "Engine/Core/Array.h"

namespace kz::test {

// The lines: "server.sendRemoveEntities 1: (0,0) (1,0)", "server.sendBattleAttack 1,2,0",
// "server.sendBattleAttackResult 1 0 2: 3@1,0" and the like for the server, "local.sendBattleAttack 1,2,0"
// for the relay; the wrap and skill reports into `told` when it is set (else into `reports`) as
// "link.sendPackEntities 102: 3" (the number of inners) and "link.sendSkillAttack 100 -1,-1" (to the relay:
// "link.sendSkillAttackAI 100 -1,-1"); combo counts as "server.sendComboCount 3" and "server.sendFeverEnd".
class RecordingBattleLink : public BattleLink {
 public:
  enum class End { kServer, kRelay };
  RecordingBattleLink(End end, std::vector<std::string>& reports) : end_(end), reports_(reports) {}

  std::vector<std::string>* told = nullptr;
  // The inners of the last wrap reported.
  engine::Ref<engine::Array> lastPacked;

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

  // The text of a cell list as the lines give it: " (0,0) (1,0)", dictionaries as " {key=1 ...}".
  static std::string listText(engine::Array* list);

 private:
  // Reports the relay does not carry are dropped at that end.
  void server(const std::string& line);
  void tell(const std::string& line);

  End end_;
  std::vector<std::string>& reports_;
};

// The link that hands each report to a server end or a relay end as the battle model asks at that moment.
class FollowingBattleLink : public BattleLink {
 public:
  FollowingBattleLink(BattleLink& server, BattleLink& relay) : server_(server), relay_(relay) {}

  void sendAddEntity(int entityId, int column, int row, int category, int functionalId, int kind,
                     int value) override {
    now().sendAddEntity(entityId, column, row, category, functionalId, kind, value);
  }
  void sendRemoveEntities(engine::Array* cells, int kind) override { now().sendRemoveEntities(cells, kind); }
  void sendUpdateEntitiesPosition(engine::Array* moves) override { now().sendUpdateEntitiesPosition(moves); }
  void sendUnPackEntities(engine::Array* unwraps) override { now().sendUnPackEntities(unwraps); }
  void sendPackEntities(int wrapId, engine::Array* inners) override {
    now().sendPackEntities(wrapId, inners);
  }
  void sendcreateSKill(int groupEntityId, int skillId) override {
    now().sendcreateSKill(groupEntityId, skillId);
  }
  void sendBattleAttack(int entityId, int count, bool critical) override {
    now().sendBattleAttack(entityId, count, critical);
  }
  void sendBattleAttackResult(engine::Array* results, int category, int functionalId, int kind) override {
    now().sendBattleAttackResult(results, category, functionalId, kind);
  }
  void sendSkillAttack(int skillId, int column, int row) override {
    now().sendSkillAttack(skillId, column, row);
  }
  void sendComboCount(int chain) override { now().sendComboCount(chain); }
  void sendFeverEnd() override { now().sendFeverEnd(); }

 private:
  // The link the battle screen would choose for the battle model as it stands.
  BattleLink& now();

  BattleLink& server_;
  BattleLink& relay_;
  RobotBattleLink robot_{server_, relay_};
};

}  // namespace kz::test
