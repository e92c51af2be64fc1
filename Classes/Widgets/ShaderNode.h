#pragma once
// A layout node whose "shader" property gives every one of its direct children a colour-key program once
// the layout is loaded (the node itself and deeper descendants keep theirs). Known to the effect layouts'
// reader as "ShaderNode"; owned by its parent like any node.

#include "Classes/Widgets/ShaderChoice.h"
#include "Engine/Layout/NodeLoader.h"
#include "Engine/Scene/Node.h"

namespace kz {

class ShaderNode : public ShaderKeyed<engine::Node> {
 public:
  ShaderNode() : ShaderKeyed("ShaderNode") {}
  bool init() override { return true; }
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class ShaderNodeLoader : public engine::LoaderOf<ShaderNode, engine::NodeLoader> {};

}  // namespace kz
