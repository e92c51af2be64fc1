/*
 * Draws one of four functional ids at random and rebuilds the next tile around it. execWithData
 * finds the tile through the board's world layer, strips the old functional component and its
 * effect, writes the new ids on the tile, then attaches a new component and announces the new
 * effect on the bus. The order matters, because the removal message needs the old effect id that
 * the later writes replace.
 */
#include "Classes/Components/Functionals/FunctionalChangeNextFruit.h"

#include <array>

#include "Classes/Components/Component.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/RandomMT.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr std::array<int, 4> kChoices = {kFunctionalExplode, kFunctionalFire, kFunctionalCross,
                                         kFunctionalCross3};
constexpr int kDrawSlot = 9;
constexpr const char* kComponentNames[] = {"SingleFunctionalComponent", "AISingleFunctionalComponent"};
}  // namespace

FunctionalChangeNextFruit::FunctionalChangeNextFruit() { engine::log("FunctionalChangeNextFruit create"); }
FunctionalChangeNextFruit::~FunctionalChangeNextFruit() { engine::log("FunctionalChangeNextFruit destroy"); }

int FunctionalChangeNextFruit::functionalForDraw(uint32_t u) {
  // Dividing by 2^32 keeps the fraction below 1, so the index stays within the array. A draw of
  // 2147483648 gives 0.5 * 4 = 2, the cross, and the largest draw gives just under 4, which is cut
  // to 3.
  const auto index = static_cast<size_t>(static_cast<double>(u) / 4294967296.0 * kChoices.size());
  return kChoices[index];
}

void FunctionalChangeNextFruit::execWithData(engine::Dictionary*) {
  auto* layer = getBoard() ? dynamic_cast<GameWorld*>(getBoard()->getWorldLayer()) : nullptr;
  GameEntity* next = layer ? layer->getNextTile() : nullptr;
  // Returning before the draw leaves the random sequence untouched when there is no tile to
  // change.
  if (!next) return;
  const int functionalId =
      functionalForDraw(RandomSystem::sharedRandomSystem()->randoms[kDrawSlot]->generateUInt());
  auto* entities = ModleFactory::shardModleFactory()->modle<EntityModle>();
  // Without the entity model the effect id is 0, and the tile still gets its functional.
  const int effectId = entities ? entities->getSpecialEffectId(functionalId) : 0;
  auto* bus = CCMessageManager::defaultManager();
  // A tile changed twice must fire only its new functional and show only its new look: the old component
  // goes first, since the bus removes registrations by handler alone.
  for (const char* name : kComponentNames) {
    if (!next->getComponent(name)) continue;
    if (next->effectId != 0) {
      bus->dispatchMessageWithType(kMsgRemoveEffect, this, next, engine::Integer::create(next->effectId));
    }
    next->removeComponent(name);
  }
  next->functionalId = functionalId;
  next->effectId = effectId;
  GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
  if (isComputerBoard()) {
    factory->addAISingleFunctionalComponent(next, getBoard(), functionalId);
  } else {
    factory->addSingleFunctionalComponent(next, getBoard(), functionalId);
  }
  bus->dispatchMessageWithType(kMsgAddEffect, this, next, engine::Integer::create(effectId));
}

}  // namespace kz
