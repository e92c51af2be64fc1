/*
 * Applies the stored shader choice to the loaded node's children; with no program they are left
 * untouched.
 */
#include "Classes/Widgets/ShaderNode.h"

#include "Engine/Render/Program.h"

namespace kz {

void ShaderNode::onNodeLoaded(engine::Node* node, engine::NodeLoader*) {
  engine::Program* program = shader_.program();
  if (!program) return;
  for (engine::Node* child : node->getChildren()) child->setShaderProgram(program);
}

}  // namespace kz
