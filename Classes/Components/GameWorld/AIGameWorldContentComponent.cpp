#include "Classes/Components/GameWorld/AIGameWorldContentComponent.h"

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/GameWorld/AIActiveGroupComponent.h"

namespace kz {

AIGameWorldContentComponent::AIGameWorldContentComponent() { setName(kName); }

ActiveGroupComponent* AIGameWorldContentComponent::createAcitveGroup() {
  return engine::createAutoreleased<AIActiveGroupComponent>();
}

void AIGameWorldContentComponent::notifyRemoveHoles(engine::Array* points) {
  BoardHooks::tell(BoardHooks::shared().local.sendRemoveEntities, points);
}

void AIGameWorldContentComponent::notifyUpdatePositions(engine::Array* moves) {
  BoardHooks::tell(BoardHooks::shared().local.sendUpdateEntitiesPosition, moves);
}

}  // namespace kz
