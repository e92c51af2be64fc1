/*
 * Makes new groups as autoreleased AIActiveGroupComponent objects and passes the hole and move
 * notices on to the shared LocalBattleRequest, so the inherited board logic stays the same and
 * only the group type and the destination of the notices differ.
 */
#include "Classes/Components/GameWorld/AIGameWorldContentComponent.h"

#include "Classes/Components/GameWorld/AIActiveGroupComponent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"

namespace kz {

AIGameWorldContentComponent::AIGameWorldContentComponent() { setName(kName); }

ActiveGroupComponent* AIGameWorldContentComponent::createAcitveGroup() {
  return engine::createAutoreleased<AIActiveGroupComponent>();
}

void AIGameWorldContentComponent::notifyRemoveHoles(engine::Array* points) {
  LocalBattleRequest::getInstance()->sendRemoveEntities(points);
}

void AIGameWorldContentComponent::notifyUpdatePositions(engine::Array* moves) {
  LocalBattleRequest::getInstance()->sendUpdateEntitiesPosition(moves);
}

}  // namespace kz
