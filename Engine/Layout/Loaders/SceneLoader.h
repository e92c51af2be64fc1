#pragma once
// Loader of scenes ("Scene"): a node's properties; the size is the design size.

#include "Engine/Layout/NodeLoader.h"

namespace engine {

class SceneLoader : public NodeLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
};

}  // namespace engine
