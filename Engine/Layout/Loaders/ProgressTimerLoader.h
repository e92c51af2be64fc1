#pragma once
// Loader of progress nodes ("ProgressTimer"). Properties beyond a node's: picture or frame (the sprite it
// uncovers), type ("bar" or "radial"), percentage (0-100), midpoint, barChangeRate.

#include "Engine/Layout/NodeLoader.h"

namespace engine {

class ProgressTimerLoader : public NodeLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

}  // namespace engine
