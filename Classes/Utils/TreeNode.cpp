/*
 * Hands out autoreleased nodes that hold their value; linking is left to the builder.
 */
#include "Classes/Utils/TreeNode.h"

namespace kz {

TreeNode* TreeNode::create(engine::Object* value) { return engine::createAutoreleased<TreeNode>(value); }

bool TreeNode::init(engine::Object* value) {
  data = value;
  return true;
}

}  // namespace kz
