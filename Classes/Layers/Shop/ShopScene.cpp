/*
 * Loads the shop layer over the background, then sets the tab before reloading the rows that
 * depend on it.
 */
#include "Classes/Layers/Shop/ShopScene.h"

#include "Classes/Layers/Shop/ShopLayer.h"

namespace kz {

void ShopScene::loadLayer() {
  createBackground();
  auto* layer =
      dynamic_cast<ShopLayer*>(loadScreen<ShopLayerLoader>(ShopLayer::kLoaderName, ShopLayer::kLayout));
  if (!layer) return;
  layer->setAndUpdateNavState(tab);
  layer->updateContentData();
}

}  // namespace kz
