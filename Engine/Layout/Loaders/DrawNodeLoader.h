#pragma once
// Loader of shape nodes ("DrawNode"): a node's properties and "blend". The shapes are drawn by code.
// Loader of clipping nodes ("ClippingRectNode"): a node's properties and "clipping" (on by default); the
// content size is the clip.

#include "Engine/Layout/NodeLoader.h"
#include "Engine/Render/ClippingRectNode.h"
#include "Engine/Render/DrawNode.h"

namespace engine {

class DrawNodeLoader : public LoaderOf<DrawNode, NodeLoader> {
 public:
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

class ClippingRectNodeLoader : public LoaderOf<ClippingRectNode, NodeLoader> {
 public:
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

}  // namespace engine
