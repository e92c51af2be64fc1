#pragma once
// Points, sizes, rectangles and colours in design units (640 x 960, origin at the bottom left, y up).

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Point {
  float x = 0, y = 0;
  constexpr Point() = default;
  constexpr Point(float px, float py) : x(px), y(py) {}
  constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float s) const { return {x * s, y * s}; }
  constexpr Point operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Point&) const = default;
  float length() const;
  float distance(Point o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Point origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Point o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;
  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMidX() const { return origin.x + size.width / 2; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidY() const { return origin.y + size.height / 2; }
  // The edges count as inside.
  constexpr bool containsPoint(Point p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  bool intersectsRect(const Rect& other) const;
  Rect unionWithRect(const Rect& other) const;
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

namespace colors {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
}  // namespace colors

// How a drawn colour combines with what lies under it (GL blend factors).
struct BlendFunc {
  unsigned src;
  unsigned dst;
  constexpr bool operator==(const BlendFunc&) const = default;
};
// Straight (not premultiplied) alpha, the default for pictures, text and shader-keyed effects.
inline constexpr BlendFunc kBlendAlpha{0x0302 /*SRC_ALPHA*/, 0x0303 /*ONE_MINUS_SRC_ALPHA*/};
inline constexpr BlendFunc kBlendAdditive{0x0302 /*SRC_ALPHA*/, 1 /*ONE*/};
inline constexpr BlendFunc kBlendPremultiplied{1 /*ONE*/, 0x0303 /*ONE_MINUS_SRC_ALPHA*/};

// 2D affine transforms are kept as 4 x 4 matrices so they go to the GPU unchanged.
using Transform = glm::mat4;
Point applyTransform(const Transform& transform, Point point);
Rect applyTransform(const Transform& transform, const Rect& rect);

}  // namespace engine
