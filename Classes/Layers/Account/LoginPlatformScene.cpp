/*
 * Puts the background in place first, then loads the login layout through its own loader.
 */
#include "Classes/Layers/Account/LoginPlatformScene.h"

#include "Classes/Layers/Account/LoginPlatformLayer.h"

namespace kz {

void LoginPlatformScene::loadLayer() {
  createBackground();
  loadScreen<LoginPlatformLayerLoader>(LoginPlatformLayer::kLoaderName, LoginPlatformLayer::kLayout);
}

}  // namespace kz
