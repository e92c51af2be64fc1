/*
 * Fills the scene on entry, background first, then the player creation layout.
 */
#include "Classes/Scenes/CreationScene.h"

#include "Classes/Layers/Creation/CreationLayer.h"

namespace kz {

void CreationScene::loadLayer() {
  createBackground();
  loadScreen<CreationLayerLoader>(CreationLayer::kLoaderName, CreationLayer::kLayout);
}

}  // namespace kz
