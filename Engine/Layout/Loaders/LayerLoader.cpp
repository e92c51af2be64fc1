/*
 * Makes plain layers and applies their touch properties before handing the rest to NodeLoader; the
 * loaders of colour layers, menus and scroll views finish in this handler too, so those classes
 * accept the same touch properties.
 */
#include "Engine/Layout/Loaders/LayerLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Scene/Layer.h"

namespace engine {

Node* LayerLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) { return Layer::create(); }

void LayerLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                     LayoutReader* reader) {
  // A property the layout leaves out yields an empty optional, so the layer keeps its own value.
  if (auto* layer = nodeAs<Layer>(node, properties, "Layer")) {
    if (auto priority = properties.takeInt("touchPriority")) layer->setTouchPriority(*priority);
    if (auto swallows = properties.takeBool("swallowsTouches")) layer->setSwallowsTouches(*swallows);
    if (auto enabled = properties.takeBool("touchEnabled")) layer->setTouchEnabled(*enabled);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
