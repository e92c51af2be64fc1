#pragma once
// Loader of menus ("Menu"): a layer's properties and "enabled"; its children are its items.
// Loader of picture menu items ("MenuItemImage"): a node's properties, picture, selectedPicture,
// disabledPicture and "enabled". Its selector is a menu-item selector.

#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/Menu.h"
#include "Engine/Ui/MenuItem.h"

namespace engine {

class MenuLoader : public LoaderOf<Menu, LayerLoader> {
 public:
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

class MenuItemImageLoader : public LoaderOf<MenuItemImage, NodeLoader> {
 public:
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
  SelectorKind selectorKind() const override { return SelectorKind::kMenuItem; }
  void onBindSelector(Node* node, Object* target, ObjectSelector selector) override;
};

}  // namespace engine
