#pragma once
// Where the player's board reports what happens on it: to the game server in a battle against another
// player, partly to the server and partly to the local relay against the robot, to the local relay against
// the computer (tower floors, offline, lessons), or nowhere. The battle screen chooses one for the battle
// from the battle model and hands it to the boards it builds (`GameWorld::setBattleLink`); a board without
// one reports through this do-nothing base. The computer's own board talks to the relay directly.
//
// Ownership: the battle screen owns the link and outlives the boards' use of it (it takes the link back from
// its boards when it goes).

namespace engine {
class Array;
}

namespace kz {

class BattleLink {
 public:
  virtual ~BattleLink() = default;

  // A placed tile: kind 1 for a dropped tile, 5 with the number of fruit kinds as value for a fused tile.
  virtual void sendAddEntity(int /*entityId*/, int /*column*/, int /*row*/, int /*category*/,
                             int /*functionalId*/, int /*kind*/, int /*value*/) {}
  // Cells (CCPointValue column, row): kind 1 a cleared group's pieces, 2 pieces taken around it or holes
  // left by a functional.
  virtual void sendRemoveEntities(engine::Array* /*cells*/, int /*kind*/) {}
  // Consecutive pairs (from, to) of CCIntPointValue cells.
  virtual void sendUpdateEntitiesPosition(engine::Array* /*moves*/) {}
  // Dictionaries "innerId", "column", "row", "funcationalId", "category".
  virtual void sendUnPackEntities(engine::Array* /*unwraps*/) {}
  // A wrap laid over the fruits of the list.
  virtual void sendPackEntities(int /*wrapId*/, engine::Array* /*inners*/) {}
  virtual void sendcreateSKill(int /*groupEntityId*/, int /*skillId*/) {}
  // An attack of the player's board on the opponent.
  virtual void sendBattleAttack(int /*entityId*/, int /*count*/, bool /*critical*/) {}
  // What an attack of the opponent did on this board.
  virtual void sendBattleAttackResult(engine::Array* /*results*/, int /*category*/, int /*functionalId*/,
                                      int /*kind*/) {}
  // A skill used from a skill tile at the cell.
  virtual void sendSkillAttack(int /*skillId*/, int /*column*/, int /*row*/) {}
  virtual void sendComboCount(int /*chain*/) {}
  virtual void sendFeverEnd() {}

  // The link of a board that has none: it reports nothing.
  static BattleLink& none();
};

}  // namespace kz
