#pragma once
// Clips what is drawn, while it lives, to a rectangle in a node's own space.

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Renderer.h"

namespace engine {

class ScopedClip {
 public:
  ScopedClip(Renderer& renderer, const Transform& nodeToWorld, const Rect& rect) : renderer_(renderer) {
    renderer_.pushClip(applyTransform(nodeToWorld, rect));
  }
  ~ScopedClip() { renderer_.popClip(); }
  ScopedClip(const ScopedClip&) = delete;
  ScopedClip& operator=(const ScopedClip&) = delete;

 private:
  Renderer& renderer_;
};

}  // namespace engine
