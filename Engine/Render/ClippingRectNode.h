#pragma once
// A node that clips its children (and its own drawing) to its content rectangle, as the scroll view shows
// its container. Under rotation the clip is the rectangle's upright bounding box on screen.

#include "Engine/Scene/Node.h"

namespace engine {

class ClippingRectNode : public Node {
 public:
  static ClippingRectNode* create();
  static ClippingRectNode* create(const Size& size);
  bool init() override;

  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }

  void visit(Renderer& renderer, const Transform& parentTransform) override;

 private:
  bool clipping_ = true;
};

}  // namespace engine
