// The tree's three flattenings and its mirror.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Utils/FullTree.h"
#include "Engine/Core/Values.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

TreeNode* node(const char* name, TreeNode* first = nullptr, TreeNode* second = nullptr) {
  TreeNode* made = TreeNode::create(engine::String::create(name));
  made->firstChild = first;
  made->secondChild = second;
  for (TreeNode* child : {first, second}) {
    if (child) child->parent = made;
  }
  return made;
}

std::string flat(FullTree* tree, int order) {
  auto* out = engine::Array::create();
  tree->createOutData(order, out);
  std::string names;
  for (engine::Object* each : *out) {
    names += static_cast<engine::String*>(static_cast<TreeNode*>(each)->data.get())->getValue();
  }
  return names;
}

TEST(FullTree, FlatteningsAndMirror) {
  // r over a (with leaves c, d) and b.
  FullTree* tree = FullTree::create(node("r", node("a", node("c"), node("d")), node("b")));
  EXPECT_EQ(flat(tree, FullTree::kFlatBefore), "rbadc");  // the second child first
  EXPECT_EQ(flat(tree, FullTree::kFlatMiddle), "cadrb");
  EXPECT_EQ(flat(tree, FullTree::kFlatAfter), "cdabr");
  EXPECT_EQ(flat(tree, 4), "");

  tree->swapChildren(tree->getRoot());
  EXPECT_EQ(flat(tree, FullTree::kFlatAfter), "bdcar");
  tree->swapChildren(nullptr);

  // A single child moves to the other side.
  TreeNode* lone = node("x", node("y"));
  FullTree* small = FullTree::create(lone);
  small->swapChildren(lone);
  EXPECT_EQ(lone->firstChild.get(), nullptr);
  EXPECT_EQ(flat(small, FullTree::kFlatMiddle), "xy");

  EXPECT_EQ(flat(FullTree::create(), FullTree::kFlatAfter), "");
}

}  // namespace
}  // namespace kz
