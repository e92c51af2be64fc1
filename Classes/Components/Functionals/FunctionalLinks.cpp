// The functionals' links, filed as the library loads: a barrier's attack fruit comes from the tile factory of
// the layer that owns the board.

#include "Classes/Components/Functionals/FunctionalLinks.h"

#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"

namespace kz {

namespace {

[[maybe_unused]] const bool kLinked = [] {
  FunctionalLinks& links = FunctionalLinks::shared();
  links.attackEntityId = [](GameWorldContentComponent* board) {
    auto* layer = board ? dynamic_cast<GameWorld*>(board->getWorldLayer()) : nullptr;
    TileFactoryComponent* factory = layer ? layer->getTileFactory() : nullptr;
    return factory ? factory->getAttackEntityId() : 0;
  };
  return true;
}();

}  // namespace

}  // namespace kz
