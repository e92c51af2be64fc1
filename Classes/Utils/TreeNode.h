#pragma once
// A node of a `FullTree`: two children (retained), a data object (retained, may be null) and its parent (not
// retained; set by the tree's builder, null for the root). The ladder bracket is made of these.

#include "Engine/Core/Object.h"

namespace kz {

class TreeNode : public engine::Object {
 public:
  static TreeNode* create(engine::Object* data = nullptr);
  bool init(engine::Object* data = nullptr);

  TreeNode* parent = nullptr;
  engine::Ref<TreeNode> firstChild;
  engine::Ref<TreeNode> secondChild;
  engine::Ref<engine::Object> data;
};

}  // namespace kz
