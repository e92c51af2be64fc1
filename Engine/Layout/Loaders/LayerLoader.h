#pragma once
// Loader of layers ("Layer"). Properties beyond a node's: touchEnabled, touchPriority, swallowsTouches.
// A layer's default size is the design size; a layout may give "size" (also as percentages of the parent).

#include "Engine/Layout/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

}  // namespace engine
