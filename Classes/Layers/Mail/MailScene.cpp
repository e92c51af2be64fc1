#include "Classes/Layers/Mail/MailScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Mail/MailLayer.h"
#include "Classes/Layers/Mail/MailListLayer.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

namespace {
// The main menu opens the mail screen by name.
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["MailScene"] = [](int) -> BaseScene* { return MailScene::create(); };
  return true;
}();
}  // namespace

void MailScene::loadLayer() {
  createBackground();
  engine::NodeLoaderLibrary* library = getDefaultLoaderLibrary();
  library->registerNodeLoader<MailLayerLoader>(MailLayer::kLoaderName);
  library->registerNodeLoader<MailListLayerLoader>(MailListLayer::kLoaderName);
  if (engine::Node* root = AnimationHelper::getCCBINodeWithLoaderLibrary(library, kLayout, this)) {
    getBackgroundLayer()->addChild(root, 0, kLayerTag);
  }
}

}  // namespace kz
