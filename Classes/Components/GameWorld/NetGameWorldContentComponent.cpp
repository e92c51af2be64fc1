/*
 * Makes the board build groups of the player's kind and forwards its holes and moves to the battle
 * link, which decides whether anyone hears them.
 */
#include "Classes/Components/GameWorld/NetGameWorldContentComponent.h"

#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/NetActiveGroupComponent.h"

namespace kz {

NetGameWorldContentComponent::NetGameWorldContentComponent() { setName(kName); }

// The group is autoreleased, so the caller must retain it to keep it.
ActiveGroupComponent* NetGameWorldContentComponent::createAcitveGroup() {
  return engine::createAutoreleased<NetActiveGroupComponent>();
}

void NetGameWorldContentComponent::notifyRemoveHoles(engine::Array* points) {
  getBattleLink().sendRemoveEntities(points, kRemoveKindAround);
}

void NetGameWorldContentComponent::notifyUpdatePositions(engine::Array* moves) {
  getBattleLink().sendUpdateEntitiesPosition(moves);
}

}  // namespace kz
