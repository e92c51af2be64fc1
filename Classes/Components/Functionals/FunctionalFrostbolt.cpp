/*
 * Only the choice of tiles is made here. FunctionalSkill::execWithData calls getExecResult to fill
 * the result set, and the inherited removeResult works from that set to put wraps in place.
 */
#include "Classes/Components/Functionals/FunctionalFrostbolt.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
[[maybe_unused]] BattleModle* battle() { return ModleFactory::shardModleFactory()->modle<BattleModle>(); }
}  // namespace

FunctionalFrostbolt::FunctionalFrostbolt() { engine::log("FunctionalPyroblast create"); }
FunctionalFrostbolt::~FunctionalFrostbolt() { engine::log("FunctionalPyroblast destroy"); }

void FunctionalFrostbolt::getExecResult(engine::Dictionary* data, engine::Set* result) {
  const int column = functional_data::intFor(data, "column");
  const int row = functional_data::intFor(data, "row");
  // No clamping: at column 0, row 0 the loops also ask tileAt for column -1 and row -1.
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      GameEntity* entity = tileAt(c, r);
      // Other categories would be pointless in the set, as innerFor returns an inner tile for
      // fruits and wraps alone.
      if (entity && entity->isTakeable() &&
          (entity->category == kCategoryFruit || entity->category == kCategoryWrap)) {
        result->addObject(entity);
      }
    }
  }
}

}  // namespace kz
