#pragma once
// Loader of nine-slice sprites ("Scale9Sprite"). Properties beyond a node's: picture or frame, insets (the
// middle slice in the picture's pixels, "x,y,w,h"), blend. "size" is the preferred size; without it the
// picture's own size.

#include "Engine/Layout/NodeLoader.h"

namespace engine {

class Scale9SpriteLoader : public NodeLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

}  // namespace engine
