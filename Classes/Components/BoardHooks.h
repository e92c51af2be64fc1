#pragma once
// What the board rules ask of code that lives in other sources: the game server's battle requests
// (`kz::BattleRequest`) and the local relay that carries a computer battle to the mirror board
// (`kz::LocalBattleRequest`). Each provider fills its entries when it is made. A request left empty sends
// nothing. One instance for the process, main thread only.

#include <functional>
#include <utility>

namespace engine {
class Array;
}

namespace kz {

struct BoardHooks {
  static BoardHooks& shared();

  template <typename... Params, typename... Args>
  static void tell(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }

  // kz::BattleRequest, during a battle against another player.
  struct Server {
    // A placed tile: kind 1 for a dropped tile, 5 with the number of fruit kinds as value for a fused tile.
    std::function<void(int entityId, int column, int row, int category, int functionalId, int kind,
                       int value)>
        sendAddEntity;
    // Cells (CCPointValue column, row): kind 1 a cleared group's pieces, 2 pieces taken around it or holes
    // left by a functional.
    std::function<void(engine::Array* cells, int kind)> sendRemoveEntities;
    // Consecutive pairs (from, to) of CCIntPointValue cells.
    std::function<void(engine::Array* moves)> sendUpdateEntitiesPosition;
    // Dictionaries "innerId", "column", "row", "funcationalId", "category".
    std::function<void(engine::Array* unwraps)> sendUnPackEntities;
    std::function<void(int groupEntityId, int skillId)> sendcreateSKill;
    std::function<void(int entityId, int count, bool critical)> sendBattleAttack;
  } server;

  // kz::LocalBattleRequest: the computer's board to the mirror, and the player's attacks to the computer.
  struct Local {
    std::function<void(int entityId, int column, int row, int category, int functionalId)> sendAddEntity;
    std::function<void(engine::Array* cells)> sendRemoveEntities;
    std::function<void(engine::Array* moves)> sendUpdateEntitiesPosition;
    std::function<void(engine::Array* unwraps)> sendUnPackEntities;
    std::function<void(int entityId, int count, bool critical)> sendAIBattleAttack;
    std::function<void(int entityId, int count, bool critical)> sendBattleAttack;
  } local;
};

}  // namespace kz
