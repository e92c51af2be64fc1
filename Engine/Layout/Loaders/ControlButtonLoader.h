#pragma once
// Loader of buttons ("ControlButton"): a layer's properties, and
//   picture, highlightedPicture, disabledPicture, selectedPicture  backgrounds per state (nine-slices with
//                                                                  the button's "insets")
//   title (translated), font, fontSize, titleColor, strokeColor, strokeWidth  the title label
//   preferredSize, zoomOnTouchDown, enabled, selected
// Its selector is a control selector, called when a touch ends inside the button.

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
