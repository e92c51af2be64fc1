/*
 * Applies the one property that each of two node kinds adds, blending for shapes and the clipping
 * switch for clip nodes, then hands the rest to the base loader.
 */
#include "Engine/Layout/Loaders/DrawNodeLoader.h"

#include "Engine/Layout/LayoutProperties.h"

namespace engine {

void DrawNodeLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                        LayoutReader* reader) {
  if (auto* shapes = nodeAs<DrawNode>(node, properties, "DrawNode")) {
    if (auto blend = properties.takeBlend("blend")) shapes->setBlendFunc(*blend);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

void ClippingRectNodeLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                                LayoutReader* reader) {
  if (auto* clip = nodeAs<ClippingRectNode>(node, properties, "ClippingRectNode")) {
    // Without the property the setter is not called and the node keeps its own default.
    if (auto clipping = properties.takeBool("clipping")) clip->setClippingEnabled(*clipping);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
