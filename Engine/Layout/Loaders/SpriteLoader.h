#pragma once
// Loader of sprites ("Sprite"). Properties beyond a node's: picture (a file, joined to the root path),
// frame (a sprite-frame name), rect (a rectangle of the picture), flipX, flipY, blend.

#include "Engine/Layout/NodeLoader.h"

namespace engine {

class Sprite;

class SpriteLoader : public NodeLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;

  // The picture or frame named by "picture" or "frame", shown by the sprite. Shared with the loaders of
  // other textured classes.
  static void takePicture(Sprite* sprite, LayoutProperties& properties);
};

}  // namespace engine
