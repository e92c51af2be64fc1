#include "Classes/Scenes/CreationScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Creation/CreationLayer.h"

namespace kz {

namespace {
// The login screen reaches this scene by name.
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["CreationScene"] = [](int) -> BaseScene* { return CreationScene::create(); };
  return true;
}();
}  // namespace

void CreationScene::loadLayer() {
  createBackground();
  loadScreen<CreationLayerLoader>(CreationLayer::kLoaderName, CreationLayer::kLayout);
}

}  // namespace kz
