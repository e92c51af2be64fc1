#include "Engine/Layout/NodeLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Scene/Node.h"

namespace engine {
namespace {

constexpr int kOpacityMax = 255;

}  // namespace

Node* NodeLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) { return Node::create(); }

void NodeLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                    LayoutReader* reader) {
  // The size comes before the anchor and position: nothing depends on the order, but a reader of the code
  // expects it.
  if (auto size = properties.takeSize("size")) node->setContentSize(*size);
  if (auto ignore = properties.takeBool("ignoreAnchor")) node->ignoreAnchorPointForPosition(*ignore);
  if (auto anchor = properties.takePair("anchor")) node->setAnchorPoint(*anchor);
  if (auto position = properties.takePoint("position")) node->setPosition(*position);
  if (auto scale = properties.takePair("scale")) {
    node->setScaleX(scale->x);
    node->setScaleY(scale->y);
  }
  if (auto rotation = properties.takeFloat("rotation")) node->setRotation(*rotation);
  if (auto skew = properties.takePair("skew")) {
    node->setSkewX(skew->x);
    node->setSkewY(skew->y);
  }
  if (auto visible = properties.takeBool("visible")) node->setVisible(*visible);
  if (auto tag = properties.takeInt("tag")) node->setTag(*tag);
  if (auto color = properties.takeColor("color")) node->setColor(*color);
  if (auto opacity = properties.takeInt("opacity")) {
    node->setOpacity(uint8_t(std::clamp(*opacity, 0, kOpacityMax)));
  }
  if (auto cascade = properties.takeBool("cascadeColor")) node->setCascadeColorEnabled(*cascade);
  if (auto cascade = properties.takeBool("cascadeOpacity")) node->setCascadeOpacityEnabled(*cascade);
  if (auto path = properties.takePath("particle"))
    onHandlePropTypeParticleFile(node, parent, "particle", *path, reader);
}

void NodeLoader::onHandlePropTypeParticleFile(Node* /*node*/, Node* /*parent*/, const std::string& name,
                                              const std::string& path, LayoutReader* /*reader*/) {
  // Only loaders of particle classes take the file; reaching the base is an author's mistake, reported by the
  // reader as an untaken property would be.
  logLine(LogLevel::kAssertion,
          fmt::format("layout: {}=\"{}\": this class takes no particle file", name, path));
}

void NodeLoader::reportWrongClass(LayoutProperties& properties, const char* className) {
  properties.complain(fmt::format("the node made by the loader is not a {}", className));
}

}  // namespace engine
