/*
 * Brackets the normal node visit with a clip rectangle, so that whatever is drawn during the visit
 * is cut to the content area.
 */
#include "Engine/Render/ClippingRectNode.h"

#include "Engine/Render/Renderer.h"

namespace engine {

ClippingRectNode* ClippingRectNode::create() { return createAutoreleased<ClippingRectNode>(); }

ClippingRectNode* ClippingRectNode::create(const Size& size) {
  ClippingRectNode* node = create();
  if (node) node->setContentSize(size);
  return node;
}

bool ClippingRectNode::init() { return Node::init(); }

void ClippingRectNode::visit(Renderer& renderer, const Transform& parentTransform) {
  if (!clipping_ || !isVisible()) {
    Node::visit(renderer, parentTransform);
    return;
  }
  // Used for the clip alone; Node::visit still receives the parent's transform. Each push needs
  // its pop, so nothing may return between them.
  const Transform transform = parentTransform * nodeToParentTransform();
  renderer.pushClip(applyTransform(transform, Rect(Point(), getContentSize())));
  Node::visit(renderer, parentTransform);
  renderer.popClip();
}

}  // namespace engine
