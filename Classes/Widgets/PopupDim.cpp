#include "Classes/Widgets/PopupDim.h"

#include <algorithm>
#include <vector>

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Node.h"

namespace kz {
namespace {

// The visible popup dims under the node, in the order they are drawn: the children below zero, the node,
// then the rest.
void collectDims(engine::Node* node, std::vector<engine::LayerColor*>& dims) {
  if (!node->isVisible()) return;
  std::vector<engine::Node*> children = node->getChildren();
  std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
    return a->getZOrder() < b->getZOrder();
  });
  auto child = children.begin();
  for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collectDims(*child, dims);
  if (node->getTag() == PopupDim::kTag) {
    if (auto* dim = dynamic_cast<engine::LayerColor*>(node)) dims.push_back(dim);
  }
  for (; child != children.end(); ++child) collectDims(*child, dims);
}

}  // namespace

void PopupDim::settle(engine::Node* node) {
  if (!node) return;
  engine::Node* root = node;
  while (root->getParent()) root = root->getParent();
  std::vector<engine::LayerColor*> dims;
  collectDims(root, dims);
  for (size_t above = 1; above < dims.size(); ++above) {
    if (dims[above]->getOpacity() < kOverPopupOpacity) dims[above]->setOpacity(kOverPopupOpacity);
  }
}

}  // namespace kz
