#pragma once
// Loader of colour layers ("LayerColor"): a layer's properties, with "color" and "opacity" filling it, and
// "blend".

#include "Engine/Layout/Loaders/LayerLoader.h"

namespace engine {

class LayerColorLoader : public LayerLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

}  // namespace engine
