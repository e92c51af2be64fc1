/*
 * Breaks every shape into coloured triangles kept in node space, then submits a transformed and
 * tinted copy on each draw. Polygon borders are built from segments and segments end in dots, so
 * all shapes pass through addTriangle. Moving or recolouring the node therefore needs no
 * rebuilding of its shapes.
 */
#include "Engine/Render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Render/TextureRegion.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Circles are drawn with about one side every few units of their circumference, within these bounds.
constexpr float kUnitsPerSide = 4;
constexpr int kMinSides = 12;
constexpr int kMaxSides = 96;
constexpr float kByte = 255;

uint8_t toByte(float channel) { return uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * kByte)); }

// Adding 127 rounds the division, and a tint of 255 changes nothing: (200 * 255 + 127) / 255 is
// 200.
uint8_t tint(uint8_t channel, uint8_t by) { return uint8_t((unsigned(channel) * by + 127) / 255); }

}  // namespace

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

bool DrawNode::init() { return Node::init(); }

void DrawNode::addTriangle(Point a, Point b, Point c, const Color4F& color) {
  const uint8_t r = toByte(color.r), g = toByte(color.g), bl = toByte(color.b), al = toByte(color.a);
  for (Point p : {a, b, c}) triangles_.push_back(Vertex{p.x, p.y, r, g, bl, al, 0, 0});
}

void DrawNode::drawDot(const Point& position, float radius, const Color4F& color) {
  if (radius <= 0) return;
  // Radius 10 has a circumference of about 62.8, which gives 16 sides; radius 4 would give 7 and
  // is raised to 12.
  const int sides = std::clamp(int(std::ceil(kTurn * radius / kUnitsPerSide)), kMinSides, kMaxSides);
  Point previous = position + Point(radius, 0);
  for (int side = 1; side <= sides; ++side) {
    const float angle = kTurn * float(side) / float(sides);
    const Point next = position + Point(std::cos(angle), std::sin(angle)) * radius;
    addTriangle(position, previous, next, color);
    previous = next;
  }
}

void DrawNode::drawSegment(const Point& from, const Point& to, float radius, const Color4F& color) {
  if (radius <= 0) return;
  const Point along = to - from;
  const float length = along.length();
  if (length > 0) {
    // Perpendicular to the segment and as long as the radius: from (0, 0) to (10, 0) with radius 2
    // it is (0, 2). The length check avoids dividing by zero, and a segment of no length is drawn
    // as a single dot.
    const Point side = Point(-along.y, along.x) * (radius / length);
    addTriangle(from + side, from - side, to - side, color);
    addTriangle(from + side, to - side, to + side, color);
  }
  drawDot(from, radius, color);
  if (length > 0) drawDot(to, radius, color);
}

void DrawNode::drawPolygon(std::span<const Point> vertices, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
  if (vertices.size() < 3) return;
  if (fill.a > 0) {
    // A fan from the first vertex, which is why the polygon must be convex; a square gives
    // triangles 0-1-2 and 0-2-3.
    for (size_t i = 1; i + 1 < vertices.size(); ++i)
      addTriangle(vertices[0], vertices[i], vertices[i + 1], fill);
  }
  if (borderWidth > 0 && borderColor.a > 0) {
    for (size_t i = 0; i < vertices.size(); ++i) {
      // The modulo joins the last vertex back to the first.
      drawSegment(vertices[i], vertices[(i + 1) % vertices.size()], borderWidth / 2, borderColor);
    }
  }
}

void DrawNode::draw(Renderer& renderer, const Transform& transform) {
  if (triangles_.empty()) return;
  const Color4B by = getDisplayedColor();
  // Works on a copy, since transforming the stored triangles in place would add up from frame to
  // frame.
  drawn_ = triangles_;
  for (Vertex& vertex : drawn_) {
    transformVertex(vertex, transform);
    vertex.r = tint(vertex.r, by.r);
    vertex.g = tint(vertex.g, by.g);
    vertex.b = tint(vertex.b, by.b);
    vertex.a = tint(vertex.a, by.a);
  }
  renderer.addTriangles(nullptr, getShaderProgram(), blend_, drawn_);
}

}  // namespace engine
