/*
 * Hands out the ids of a list in turn, wrapping to the first after the last.
 */
#include "Classes/Components/GameWorld/QueueTileFactoryComponent.h"

#include "Engine/Core/Values.h"

namespace kz {

int QueueTileFactoryComponent::readTileId() {
  const int count = queueIds_ ? static_cast<int>(queueIds_->count()) : 0;
  if (count == 0) return 0;
  // With three ids, a cursor of 3 wraps to index 0. The check also covers a shorter list set
  // midway.
  const int index = cursor_ < count ? cursor_ : 0;
  cursor_ = index + 1;
  auto* id = dynamic_cast<engine::Integer*>(queueIds_->objectAtIndex(static_cast<size_t>(index)));
  return id ? id->getValue() : 0;
}

int QueueTileFactoryComponent::readFruitID() { return readTileId() * kValueBase; }

}  // namespace kz
