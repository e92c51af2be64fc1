/*
 * Makes scroll views and sets their visible area, direction and bounce, then leaves touch and node
 * properties to LayerLoader.
 */
#include "Engine/Layout/Loaders/ScrollViewLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Ui/ScrollView.h"

namespace engine {
namespace {

// The words a layout may give for "direction", each paired with its enum value.
constexpr NamedValue<ScrollViewDirection> kDirections[] = {{"horizontal", ScrollViewDirection::kHorizontal},
                                                           {"vertical", ScrollViewDirection::kVertical},
                                                           {"both", ScrollViewDirection::kBoth}};

}  // namespace

Node* ScrollViewLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return ScrollView::create();
}

void ScrollViewLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                          LayoutReader* reader) {
  if (auto* view = nodeAs<ScrollView>(node, properties, "ScrollView")) {
    // This is the window onto the content. The separate "size" property stays for NodeLoader,
    // which sets it as the content size after this.
    if (auto size = properties.takeSize("viewSize")) view->setViewSize(*size);
    if (auto direction = properties.takeNamed("direction", kDirections)) view->setDirection(*direction);
    if (auto bounceable = properties.takeBool("bounceable")) view->setBounceable(*bounceable);
  }
  LayerLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
