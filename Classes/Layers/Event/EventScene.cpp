#include "Classes/Layers/Event/EventScene.h"

#include "Classes/Layers/Event/EventLayer.h"

namespace kz {

void EventScene::loadLayer() {
  createBackground();
  // The default library already knows the level badge.
  loadScreen<EventLayerLoader>(EventLayer::kLoaderName, kLayout);
}

}  // namespace kz
