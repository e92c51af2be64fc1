/*
 * Chooses the tiles for a skill that strikes at random. getExecResult first lists the plain
 * candidates in a fixed order, row by row, then draws from that list without repeats; the
 * inherited removeResult wraps what was drawn.
 */
#include "Classes/Components/Functionals/FunctionalPyroblast.h"

#include <algorithm>
#include <vector>

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/RandomMT.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
[[maybe_unused]] BattleModle* battle() { return ModleFactory::shardModleFactory()->modle<BattleModle>(); }
}  // namespace

FunctionalPyroblast::FunctionalPyroblast() { engine::log("FunctionalPyroblast create"); }
FunctionalPyroblast::~FunctionalPyroblast() { engine::log("FunctionalPyroblast destroy"); }

void FunctionalPyroblast::getExecResult(engine::Dictionary*, engine::Set* result) {
  std::vector<GameEntity*> candidates;
  for (int r = 0; r < GameWorldContentComponent::kRows; ++r) {
    for (int c = 0; c < GameWorldContentComponent::kColumns; ++c) {
      GameEntity* entity = tileAt(c, r);
      if (entity && entity->isTakeable() && entity->category == kCategoryFruit) candidates.push_back(entity);
    }
  }
  // The inner max comes before the cast to size_t, where -1 would become a huge count. A parameter
  // of 5 with 3 candidates draws 3.
  const auto count =
      std::min(candidates.size(), static_cast<size_t>(std::max(0, static_cast<int>(getParam1()))));
  RandomMT* random = RandomSystem::sharedRandomSystem()->randoms[9];
  for (size_t i = 0; i < count; ++i) {
    const size_t n = candidates.size();
    size_t index = 0;
    // Scales a 32-bit number to an index below n: 2147483648 with n = 5 gives 0.5 * 5 = 2.5, so
    // index 2. A single candidate uses up no random number.
    if (n > 1) index = static_cast<size_t>(static_cast<double>(random->generateUInt()) / 4294967296.0 * n);
    result->addObject(candidates[index]);
    // Erasing the drawn tile keeps it from being drawn twice.
    candidates.erase(candidates.begin() + static_cast<long>(index));
  }
}

}  // namespace kz
