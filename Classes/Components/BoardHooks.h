#pragma once
// What the board rules ask of code that lives in other sources: the game server's battle requests
// (`kz::BattleRequest`), the local relay that carries a computer battle to the mirror board
// (`kz::LocalBattleRequest`), and the makers of the board components that other sources define. Each provider
// fills its entries when the library loads (a static initialiser in its own source) or when it is made. A
// request left empty sends nothing; a maker left empty attaches nothing and logs an assertion, since a board
// piece without it does not play. One instance for the process, main thread only.

#include <functional>
#include <utility>

namespace engine {
class Array;
}

namespace kz {

class GameEntity;
class GameWorldContentComponent;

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

  // Attaching a component of another source to a piece, in the fixed order of GameObjectFactory (construct,
  // init, owner, what it needs, registerMessages, then filed): GameObjectFactory::attach does exactly that.
  // Each maker also does what its component needs around the filing:
  // - tileEffect: after filing, the effect of a non-zero `effectId` is created; aiTileEffect creates none.
  // - wrap: the board and the held fruit, and the body drawing the fruit, before it registers.
  // - skillEffect, multiFunctional, skillMultiFunctional, aiSkillMultiFunctional: the board before it
  //   registers.
  // - singleFunctional, aiSingleFunctional: the piece's `effectId` before it registers, its `entityId` after;
  //   after filing the functional of the id, wired to the piece, the board and the component (the computer's
  //   also flagged as such); an id that makes no functional leaves the component without one, and then a run
  //   or a completion does nothing.
  // - itemMultiFunctional (a TargetMultiFunctionalComponent), aiItemMultiFunctional: after filing, the
  //   functionals of the item's row and its effect id, and for the player's item its need-target flag.
  struct Makers {
    std::function<void(GameEntity* entity)> tileEffect;
    std::function<void(GameEntity* entity)> aiTileEffect;
    std::function<void(GameEntity* entity)> transferEffect;
    std::function<void(GameEntity* wrap, GameEntity* inner, GameWorldContentComponent* board)> wrap;
    std::function<void(GameEntity* entity, GameWorldContentComponent* board)> skillEffect;
    std::function<void(GameEntity* entity, GameWorldContentComponent* board, int functionalId)>
        singleFunctional;
    std::function<void(GameEntity* entity, GameWorldContentComponent* board, int functionalId)>
        aiSingleFunctional;
    std::function<void(GameEntity* entity, GameWorldContentComponent* board)> multiFunctional;
    std::function<void(GameEntity* entity, GameWorldContentComponent* board)> skillMultiFunctional;
    std::function<void(GameEntity* entity, GameWorldContentComponent* board)> aiSkillMultiFunctional;
    std::function<void(GameEntity* item, GameWorldContentComponent* board)> itemMultiFunctional;
    std::function<void(GameEntity* item, GameWorldContentComponent* board)> aiItemMultiFunctional;
  } makers;
};

}  // namespace kz
