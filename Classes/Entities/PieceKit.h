#pragma once
// The board's piece kit: the makers of the piece components that `GameObjectFactory` attaches but that other
// sources define (the effects and the functionals). `standardPieceKit` lists every one of them; the factory
// holds a copy, whose entries a test may replace with stand-ins.
//
// Each maker attaches its component in the fixed order of GameObjectFactory (construct, init, owner, what it
// needs, registerMessages, then filed): GameObjectFactory::attach does exactly that. Each also does what its
// component needs around the filing:
// - tileEffect: the effect pool of the board's layer before it registers; after filing, the effect of a
//   non-zero `effectId` is created; aiTileEffect creates none.
// - wrap: the board and the held fruit, and the body drawing the fruit, before it registers.
// - skillEffect, multiFunctional, skillMultiFunctional, aiSkillMultiFunctional: the board before it
//   registers.
// - singleFunctional, aiSingleFunctional: the piece's `effectId` before it registers, its `entityId` after;
//   after filing the functional of the id, wired to the piece, the board and the component (the computer's
//   also flagged as such); an id that makes no functional leaves the component without one, and then a run
//   or a completion does nothing.
// - itemMultiFunctional (a TargetMultiFunctionalComponent), aiItemMultiFunctional: after filing, the
//   functionals of the item's row and its effect id, and for the player's item its need-target flag.

#include <functional>

namespace kz {

class GameEntity;
class GameWorldContentComponent;

struct PieceKit {
  std::function<void(GameEntity* entity, GameWorldContentComponent* board)> tileEffect;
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
};

// Every maker of the game's own components.
PieceKit standardPieceKit();

}  // namespace kz
