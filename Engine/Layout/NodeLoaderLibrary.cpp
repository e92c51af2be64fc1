/*
 * Maps the class names used in layouts to the loaders that make those nodes. A default library
 * starts with the engine's own loaders, and later registrations add to them or replace them by
 * name. The library holds a reference to each loader, while lookups hand out plain pointers.
 */
#include "Engine/Layout/NodeLoaderLibrary.h"

#include "Engine/Layout/Loaders/ControlButtonLoader.h"
#include "Engine/Layout/Loaders/DrawNodeLoader.h"
#include "Engine/Layout/Loaders/LabelBMFontLoader.h"
#include "Engine/Layout/Loaders/LabelTTFLoader.h"
#include "Engine/Layout/Loaders/LayerColorLoader.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Layout/Loaders/MenuLoader.h"
#include "Engine/Layout/Loaders/ParticleSystemQuadLoader.h"
#include "Engine/Layout/Loaders/ProgressTimerLoader.h"
#include "Engine/Layout/Loaders/Scale9SpriteLoader.h"
#include "Engine/Layout/Loaders/SceneLoader.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Layout/Loaders/SpriteLoader.h"
#include "Engine/Layout/NodeLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::create() { return createAutoreleased<NodeLoaderLibrary>(); }

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
  // Not checked for null because init returns true. The library is autoreleased, so a caller that
  // keeps it must retain it.
  NodeLoaderLibrary* library = create();
  library->registerDefaultNodeLoaders();
  return library;
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
  // The template overload makes the loader and holds it only for the call; the entry in the map
  // keeps it alive afterwards.
  registerNodeLoader<NodeLoader>("Node");
  registerNodeLoader<LayerLoader>("Layer");
  registerNodeLoader<LayerColorLoader>("LayerColor");
  registerNodeLoader<SceneLoader>("Scene");
  registerNodeLoader<SpriteLoader>("Sprite");
  registerNodeLoader<Scale9SpriteLoader>("Scale9Sprite");
  registerNodeLoader<ProgressTimerLoader>("ProgressTimer");
  registerNodeLoader<DrawNodeLoader>("DrawNode");
  registerNodeLoader<ClippingRectNodeLoader>("ClippingRectNode");
  registerNodeLoader<LabelTTFLoader>("LabelTTF");
  registerNodeLoader<LabelBMFontLoader>("LabelBMFont");
  registerNodeLoader<ParticleSystemQuadLoader>("ParticleSystemQuad");
  registerNodeLoader<ControlButtonLoader>("ControlButton");
  registerNodeLoader<MenuLoader>("Menu");
  registerNodeLoader<MenuItemImageLoader>("MenuItemImage");
  registerNodeLoader<ScrollViewLoader>("ScrollView");
  registerNodeLoader<TableViewCellLoader>("TableViewCell");
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
  // Adds the entry or replaces the loader of that name, dropping the library's reference to the
  // old one.
  loaders_[className] = loader;
}

// A name that is not registered is ignored.
void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) { loaders_.erase(className); }

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
  // Uses find because operator[] would add an empty entry for an unknown name, and cannot be
  // called in a const method.
  const auto loader = loaders_.find(className);
  return loader == loaders_.end() ? nullptr : loader->second.get();
}

}  // namespace engine
