#pragma once
// What the label tests share: where the ink of a drawn frame lies.

#include "Engine/Core/Geometry.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace engine::test {

// The pixels that a test colour marks, and the smallest rectangle (in frame pixels) holding them.
struct Ink {
  int count = 0;
  Rect bounds;
};

// `marks` tells the ink from the black background.
template <typename Marks>
Ink findInk(const Pixels& pixels, Marks marks) {
  Ink ink;
  int x0 = pixels.width(), y0 = pixels.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if (!marks(pixels.at(x, y))) continue;
      ++ink.count;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  if (ink.count > 0) ink.bounds = Rect(float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1));
  return ink;
}

inline bool isBright(Color4B c) { return c.r > 128 && c.g > 128 && c.b > 128; }

// Whether `inner` lies within `outer` widened by `slack` on every side.
inline bool within(const Rect& inner, const Rect& outer, float slack = 1) {
  return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
         inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

}  // namespace engine::test
