#pragma once
// Loader of text labels ("LabelTTF"): a sprite's properties and text (translated), font, fontSize,
// dimensions ("w,0" wraps at w), align, valign, strokeColor and strokeWidth (outlined lettering).

#include "Engine/Layout/Loaders/SpriteLoader.h"

namespace engine {

class LabelTTFLoader : public SpriteLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

}  // namespace engine
