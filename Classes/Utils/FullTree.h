#pragma once
// A binary tree of `TreeNode`s with a mirror operation and three flattenings. The battle model builds the
// ladder bracket as one; the ladder result screen flattens it. Counted; the tree retains its root.

#include "Classes/Utils/TreeNode.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Object.h"

namespace kz {

class FullTree : public engine::Object {
 public:
  // The orders of `createOutData`.
  enum FlatOrder { kFlatBefore = 1, kFlatMiddle = 2, kFlatAfter = 3 };

  static FullTree* create(TreeNode* root = nullptr);
  bool init(TreeNode* root = nullptr);
  TreeNode* getRoot() const { return root_.get(); }

  // Mirrors the subtree below the node: at every node of it the two children change places.
  void swapChildren(TreeNode* node);
  // Appends the nodes themselves (not their data) in the order given; any other order appends nothing.
  void createOutData(int order, engine::Array* out);
  // Each node, then its second child's subtree, then its first child's.
  void flatUseBefore(engine::Array* out);
  // First child's subtree, the node, second child's subtree.
  void flatUseMiddle(engine::Array* out);
  // First child's subtree, second child's subtree, the node.
  void flatUseAfter(engine::Array* out);

 private:
  engine::Ref<TreeNode> root_;
};

}  // namespace kz
