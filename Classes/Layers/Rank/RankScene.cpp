/*
 * Creates the background, then reads the layout and puts its root, if there is one, on the content
 * layer.
 */
#include "Classes/Layers/Rank/RankScene.h"

#include "Classes/Layers/Rank/RankLayer.h"
#include "Classes/Layers/Rank/RankListLayer.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

void RankScene::loadLayer() {
  createBackground();
  engine::NodeLoaderLibrary* library = getDefaultLoaderLibrary();
  // Both loaders are registered before the layout is read, because the reader looks up custom
  // classes by these names.
  library->registerNodeLoader<RankLayerLoader>(RankLayer::kLoaderName);
  library->registerNodeLoader<RankListLayerLoader>(RankListLayer::kLoaderName);
  if (engine::Node* root = AnimationHelper::getCCBINodeWithLoaderLibrary(library, kLayout, this))
    getContentLayer()->addChild(root);
}

}  // namespace kz
