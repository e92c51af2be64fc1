#pragma once
// Filled shapes kept in the node's own space until cleared: dots, thick segments with round ends and convex
// polygons with an optional border. Drawn without a texture; the node's displayed colour and opacity tint
// every shape (white and 255 leave them as given).

#include <span>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  static DrawNode* create();
  bool init() override;

  void drawDot(const Point& position, float radius, const Color4F& color);
  void drawSegment(const Point& from, const Point& to, float radius, const Color4F& color);
  // Convex; the border (when its width is above 0) is centred on the edges.
  void drawPolygon(std::span<const Point> vertices, const Color4F& fill, float borderWidth,
                   const Color4F& borderColor);
  void drawPolygon(const Point* vertices, unsigned count, const Color4F& fill, float borderWidth,
                   const Color4F& borderColor) {
    drawPolygon(std::span<const Point>(vertices, count), fill, borderWidth, borderColor);
  }
  void clear() { triangles_.clear(); }
  bool isEmpty() const { return triangles_.empty(); }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const Transform& transform) override;

 private:
  void addTriangle(Point a, Point b, Point c, const Color4F& color);
  std::vector<Vertex> triangles_;  // node space, three vertices a triangle
  std::vector<Vertex> drawn_;      // reused each frame for the transformed copy
  BlendFunc blend_ = kBlendAlpha;
};

}  // namespace engine
