/*
 * Makes progress nodes around a sprite and sets what is uncovered, how and how far. The node
 * starts with an empty sprite, which is replaced only when the layout names a picture or frame.
 */
#include "Engine/Layout/Loaders/ProgressTimerLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Layout/Loaders/SpriteLoader.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Sprite.h"

namespace engine {
namespace {

constexpr NamedValue<ProgressTimer::Type> kTypes[] = {{"bar", ProgressTimer::Type::kBar},
                                                      {"radial", ProgressTimer::Type::kRadial}};

}  // namespace

Node* ProgressTimerLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return ProgressTimer::create(Sprite::create());
}

void ProgressTimerLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                             LayoutReader* reader) {
  if (auto* timer = nodeAs<ProgressTimer>(node, properties, "ProgressTimer")) {
    // The has calls only test; takePicture does the taking. Without this check, a layout with
    // neither property would swap the timer's sprite for an empty one.
    if (properties.has("picture") || properties.has("frame")) {
      Sprite* sprite = Sprite::create();
      // The new sprite gets its picture before the timer receives it, so setSprite sees the
      // finished sprite.
      SpriteLoader::takePicture(sprite, properties);
      timer->setSprite(sprite);
    }
    if (auto type = properties.takeNamed("type", kTypes)) timer->setType(*type);
    if (auto midpoint = properties.takePair("midpoint")) timer->setMidpoint(*midpoint);
    if (auto rate = properties.takePair("barChangeRate")) timer->setBarChangeRate(*rate);
    if (auto percentage = properties.takeFloat("percentage")) timer->setPercentage(*percentage);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
