#include "Classes/Utils/FullTree.h"

#include <utility>
#include <vector>

namespace kz {

FullTree* FullTree::create(TreeNode* root) { return engine::createAutoreleased<FullTree>(root); }

bool FullTree::init(TreeNode* root) {
  root_ = root;
  return true;
}

void FullTree::swapChildren(TreeNode* node) {
  std::vector<TreeNode*> pending;
  if (node) pending.push_back(node);
  while (!pending.empty()) {
    TreeNode* current = pending.back();
    pending.pop_back();
    std::swap(current->firstChild, current->secondChild);
    for (TreeNode* child : {current->firstChild.get(), current->secondChild.get()}) {
      if (child) pending.push_back(child);
    }
  }
}

void FullTree::createOutData(int order, engine::Array* out) {
  switch (order) {
    case kFlatBefore:
      return flatUseBefore(out);
    case kFlatMiddle:
      return flatUseMiddle(out);
    case kFlatAfter:
      return flatUseAfter(out);
    default:
      return;
  }
}

// The flattenings use an explicit stack: brackets are shallow, but nothing here should depend on that.
void FullTree::flatUseBefore(engine::Array* out) {
  std::vector<TreeNode*> stack;
  if (root_) stack.push_back(root_.get());
  while (!stack.empty()) {
    TreeNode* node = stack.back();
    stack.pop_back();
    out->addObject(node);
    // The second child's subtree comes first, so it goes on the stack last.
    if (node->firstChild) stack.push_back(node->firstChild.get());
    if (node->secondChild) stack.push_back(node->secondChild.get());
  }
}

void FullTree::flatUseMiddle(engine::Array* out) {
  std::vector<TreeNode*> stack;
  TreeNode* node = root_.get();
  while (node || !stack.empty()) {
    for (; node; node = node->firstChild.get()) stack.push_back(node);
    node = stack.back();
    stack.pop_back();
    out->addObject(node);
    node = node->secondChild.get();
  }
}

void FullTree::flatUseAfter(engine::Array* out) {
  // Post-order is "node, second subtree, first subtree" read backwards.
  auto* before = engine::Array::create();
  flatUseBefore(before);
  before->reverseObjects();
  out->addObjectsFromArray(before);
}

}  // namespace kz
