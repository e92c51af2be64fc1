/*
 * Applies the properties of menus and picture menu items, and connects an item's selector. Each
 * handler takes its class's own properties first and then calls its base: LayerLoader for a menu,
 * NodeLoader for an item.
 */
#include "Engine/Layout/Loaders/MenuLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Render/Sprite.h"

namespace engine {
namespace {

// The picture of a state as a sprite; null (the picture logged by the texture cache) when it cannot be read.
Sprite* takeStatePicture(LayoutProperties& properties, std::string_view name) {
  // Also null when the layout does not give the property, so one check in the caller covers both
  // cases.
  const auto file = properties.takePath(name);
  return file ? Sprite::create(*file) : nullptr;
}

}  // namespace

void MenuLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                    LayoutReader* reader) {
  if (auto* menu = nodeAs<Menu>(node, properties, "Menu")) {
    if (auto enabled = properties.takeBool("enabled")) menu->setEnabled(*enabled);
  }
  LayerLoader::onHandleProperties(node, parent, properties, reader);
}

void MenuItemImageLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                             LayoutReader* reader) {
  if (auto* item = nodeAs<MenuItemImage>(node, properties, "MenuItemImage")) {
    // A null picture is skipped rather than set, so the item keeps the image it has for that
    // state.
    if (Sprite* normal = takeStatePicture(properties, "picture")) item->setNormalImage(normal);
    if (Sprite* selected = takeStatePicture(properties, "selectedPicture")) item->setSelectedImage(selected);
    if (Sprite* disabled = takeStatePicture(properties, "disabledPicture")) item->setDisabledImage(disabled);
    if (auto enabled = properties.takeBool("enabled")) item->setEnabled(*enabled);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

void MenuItemImageLoader::onBindSelector(Node* node, Object* target, ObjectSelector selector) {
  // The cast is to the base MenuItem; a node of another class is left unconnected without a log
  // line.
  if (auto* item = dynamic_cast<MenuItem*>(node)) item->setTarget(target, selector);
}

}  // namespace engine
