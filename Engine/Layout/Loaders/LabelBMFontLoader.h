#pragma once
// Loader of bitmap-font labels ("LabelBMFont"): a node's properties and font (a .fnt file, joined to the
// root path), text (translated), align, blend.

#include "Engine/Layout/NodeLoader.h"

namespace engine {

class LabelBMFontLoader : public NodeLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

}  // namespace engine
