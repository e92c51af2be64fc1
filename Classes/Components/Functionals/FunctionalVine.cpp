/*
 * Picks the fruits and wraps of the topmost occupied rows as the skill's result. When the skill
 * ends, it takes some wraps out of the list kept by the base. This has to happen before the base's
 * own ending runs, which then no longer finds them there.
 */
#include "Classes/Components/Functionals/FunctionalVine.h"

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

FunctionalVine::FunctionalVine() { engine::log("FunctionalVine create"); }
FunctionalVine::~FunctionalVine() { engine::log("FunctionalVine destroy"); }

void FunctionalVine::getExecResult(engine::Dictionary*, engine::Set* result) {
  const int rows = static_cast<int>(getParam1());
  int counted = 0;
  bool started = false;
  // Counting starts at the highest row with a takeable tile of whatever category; after that even
  // an empty row counts. With parameter 1 at 2 and the first such tile in row 6, rows 6 and 5 are
  // searched.
  for (int r = GameWorldContentComponent::kRows - 1; r >= 0 && counted < rows; --r) {
    for (int c = 0; c < GameWorldContentComponent::kColumns; ++c) {
      GameEntity* entity = tileAt(c, r);
      if (!entity || !entity->isTakeable()) continue;
      started = true;
      if (entity->category == kCategoryFruit || entity->category == kCategoryWrap) result->addObject(entity);
    }
    if (started) ++counted;
  }
}

void FunctionalVine::removeEffect() {
  engine::Array* wraps = getWraps();
  if (wraps) {
    // The newest wraps stay as ordinary wraps; at least one does, whatever parameter 2 says.
    const int keep = static_cast<int>(getParam2());
    int dropped = 0;
    // Going down from the end keeps the lower indexes valid during removal. The count rises before
    // the test, so a keep of 0 or 1 drops one wrap and 3 drops up to three.
    for (size_t i = wraps->count(); i-- > 0;) {
      auto* wrap = static_cast<GameEntity*>(wraps->objectAtIndex(i));
      if (!inOwnCell(wrap)) continue;
      wraps->removeObjectAtIndex(i);
      if (++dropped >= keep) break;
    }
  }
  FunctionalSkill::removeEffect();
}

}  // namespace kz
