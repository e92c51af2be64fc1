#pragma once
// Loader of push buttons ("ControlButton"). Properties beyond a layer's: `picture` (the normal background,
// a nine-slice), `pictureHighlighted`, `pictureDisabled`, `insets` (of the backgrounds, as a nine-slice's),
// `title` (translated), `font`, `fontSize`, `titleColor`, `strokeColor`, `strokeWidth` (the title label),
// `zoomOnTouchDown`, `enabled`. `size` is the preferred size. Its selector is called on a touch that ends
// inside the button.

#include "Engine/Layout/Loaders/LayerLoader.h"

namespace engine {

class ControlButtonLoader : public LayerLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
  SelectorKind selectorKind() const override { return SelectorKind::kControl; }
  void onBindSelector(Node* node, Object* target, ObjectSelector selector) override;
};

}  // namespace engine
