/*
 * Reads a popup's layout with a loader library made for that one call, then hangs the root on its
 * parent. The parent is both the owner given to the reader and the node that receives the root, so
 * it is settled first.
 */
#include "Classes/Layers/Common/Popup.h"

#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Widgets/CoverLayer.h"
#include "Classes/Widgets/PopupDim.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

engine::Node* Popup::show(const PopupSpec& spec, engine::Node* parent) {
  if (!parent) parent = runningFrontLayer();
  if (!parent || !spec.file) return nullptr;
  // Popups never embed the information bar, so they read with the plain default library.
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  // Loaders have to be registered before the read below, which looks classes up by name.
  if (spec.loaderName && spec.loader) library->registerNodeLoader(spec.loaderName, spec.loader);
  if (spec.backdrop) library->registerNodeLoader<CoverLayerLoader>(CoverLayer::kLoaderName);
  // The timeline callback needs both target and selector; with just one of them the popup is read
  // without any callback.
  engine::Node* root =
      spec.target && spec.callback
          ? AnimationHelper::getCCBINodeWithLoaderLibrary(
                library, spec.file, parent, AnimationHelper::kDefaultTimeline, spec.target, spec.callback)
          : AnimationHelper::getCCBINodeWithLoaderLibrary(library, spec.file, parent);
  if (root) {
    parent->addChild(root, spec.zOrder, spec.tag);
    PopupDim::settle(root);
  }
  return root;
}

}  // namespace kz
