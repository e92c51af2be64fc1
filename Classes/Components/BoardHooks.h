#pragma once
// What the board rules ask of code that lives in other sources: the makers of the board components that
// other sources define, and the tear-down notice of a board. Each provider fills its entries when the library
// loads (a static initialiser in its own source) or when it is made. A maker left empty attaches nothing and
// logs an assertion, since a board piece without it does not play. One instance for the process, main thread
// only.

#include <functional>
#include <utility>

namespace kz {

class GameEntity;
class GameWorldContentComponent;

struct BoardHooks {
  static BoardHooks& shared();

  template <typename... Params, typename... Args>
  static void tell(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }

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

  // A board's content is being torn down: timers of other sources that read it stop first.
  std::function<void(GameWorldContentComponent* board)> boardTornDown;
};

}  // namespace kz
