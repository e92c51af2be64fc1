#include "Engine/Layout/Loaders/LayerColorLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Scene/Layer.h"

namespace engine {
namespace {

// A colour layer that the layout does not colour is clear, so that a backdrop shows only what it is given.
constexpr Color4B kUncoloured{0, 0, 0, 0};

}  // namespace

Node* LayerColorLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return LayerColor::create(kUncoloured);
}

void LayerColorLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                          LayoutReader* reader) {
  if (auto* layer = nodeAs<LayerColor>(node, properties, "LayerColor")) {
    if (auto blend = properties.takeBlend("blend")) layer->setBlendFunc(*blend);
  }
  LayerLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
