#include "Classes/Components/GameWorld/NetGameWorldContentComponent.h"

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/NetActiveGroupComponent.h"

namespace kz {

NetGameWorldContentComponent::NetGameWorldContentComponent() { setName(kName); }

ActiveGroupComponent* NetGameWorldContentComponent::createAcitveGroup() {
  return engine::createAutoreleased<NetActiveGroupComponent>();
}

void NetGameWorldContentComponent::notifyRemoveHoles(engine::Array* points) {
  if (board::isOnlineAgainstPlayer()) {
    BoardHooks::tell(BoardHooks::shared().server.sendRemoveEntities, points, kRemoveKindAround);
  }
}

void NetGameWorldContentComponent::notifyUpdatePositions(engine::Array* moves) {
  if (board::isOnlineAgainstPlayer())
    BoardHooks::tell(BoardHooks::shared().server.sendUpdateEntitiesPosition, moves);
}

}  // namespace kz
