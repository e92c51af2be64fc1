#include "Classes/Scenes/DayLoginScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Common/Popup.h"
#include "Classes/Layers/Popups/LoginPopLayer.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

namespace {
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["DayLoginScene"] = [](int) -> BaseScene* { return DayLoginScene::create(); };
  return true;
}();
}  // namespace

void DayLoginScene::loadLayer() {
  createBackground();
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  library->registerNodeLoader(LoginPopLayer::kLoaderName, newAutoreleasedLoader<LoginPopLayerLoader>());
  library->registerNodeLoader(LoginPopCell::kLoaderName, newAutoreleasedLoader<LoginPopCellLoader>());
  if (engine::Node* popup =
          AnimationHelper::getCCBINodeWithLoaderLibrary(library, LoginPopLayer::kLayout, this))
    addChild(popup, Popup::kSceneZOrder, Popup::kPopupTag);
}

}  // namespace kz
