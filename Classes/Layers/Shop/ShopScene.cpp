#include "Classes/Layers/Shop/ShopScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Shop/ShopLayer.h"

namespace kz {

namespace {

// Every screen that sells opens the shop by name, with the tab as the scene's state.
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["ShopScene"] = [](int tab) -> BaseScene* {
    auto* scene = ShopScene::create<ShopScene>();
    if (scene) scene->tab = tab;
    return scene;
  };
  return true;
}();

}  // namespace

void ShopScene::loadLayer() {
  createBackground();
  auto* layer =
      dynamic_cast<ShopLayer*>(loadScreen<ShopLayerLoader>(ShopLayer::kLoaderName, ShopLayer::kLayout));
  if (!layer) return;
  layer->setAndUpdateNavState(tab);
  layer->updateContentData();
}

}  // namespace kz
