/*
 * Builds the mail screen from its layout and hangs it on the background layer under a fixed tag.
 */
#include "Classes/Layers/Mail/MailScene.h"

#include "Classes/Layers/Mail/MailLayer.h"
#include "Classes/Layers/Mail/MailListLayer.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

void MailScene::loadLayer() {
  createBackground();
  engine::NodeLoaderLibrary* library = getDefaultLoaderLibrary();
  // Both loaders must be registered before the layout is read, because it creates these classes by
  // name.
  library->registerNodeLoader<MailLayerLoader>(MailLayer::kLoaderName);
  library->registerNodeLoader<MailListLayerLoader>(MailListLayer::kLoaderName);
  if (engine::Node* root = AnimationHelper::getCCBINodeWithLoaderLibrary(library, kLayout, this)) {
    getBackgroundLayer()->addChild(root, 0, kLayerTag);
  }
}

}  // namespace kz
