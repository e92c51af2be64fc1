#include "Engine/Layout/Loaders/LayerColorLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Scene/Layer.h"

namespace engine {
namespace {

constexpr Color4B kUncoloured{0, 0, 0, 0};
constexpr uint8_t kOpaque = 255;

}  // namespace

Node* LayerColorLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return LayerColor::create(kUncoloured);
}

void LayerColorLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                          LayoutReader* reader) {
  if (auto* layer = nodeAs<LayerColor>(node, properties, "LayerColor")) {
    if (auto blend = properties.takeBlend("blend")) layer->setBlendFunc(*blend);
    // A layer the layout colours is opaque unless the layout says otherwise; one it does not colour is clear.
    if (properties.has("color") && !properties.has("opacity")) layer->setOpacity(kOpaque);
  }
  LayerLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
