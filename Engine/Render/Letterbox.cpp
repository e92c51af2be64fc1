/*
 * Scales a design area uniformly into a window, stores the centred viewport, and converts points
 * and rectangles through it.
 */
#include "Engine/Render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Size design, int windowWidth, int windowHeight) {
  Letterbox box;
  box.design = design;
  box.windowWidth = std::max(windowWidth, 0);
  box.windowHeight = std::max(windowHeight, 0);
  if (design.width <= 0 || design.height <= 0) return box;
  // The smaller ratio wins, so neither side overflows: a 960x640 design in a 1920x1080 window
  // gives min(2, 1.6875), hence a 1620x1080 viewport at x = 150, y = 0.
  const float scale =
      std::min(float(box.windowWidth) / design.width, float(box.windowHeight) / design.height);
  // The fitting side fills the window exactly; the other is rounded and centred.
  box.width = std::min(box.windowWidth, int(std::lround(design.width * scale)));
  box.height = std::min(box.windowHeight, int(std::lround(design.height * scale)));
  box.x = (box.windowWidth - box.width) / 2;
  box.y = (box.windowHeight - box.height) / 2;
  return box;
}

Point Letterbox::toDesign(float windowX, float windowY) const {
  // An empty viewport would divide by zero below.
  if (width <= 0 || height <= 0) return {};
  // Measuring up from the viewport's bottom edge, y + height, flips the y axis.
  return {(windowX - float(x)) * design.width / float(width),
          (float(y + height) - windowY) * design.height / float(height)};
}

Rect Letterbox::toViewportPixels(const Rect& designRect) const {
  if (design.width <= 0 || design.height <= 0) return {};
  const float sx = float(width) / design.width, sy = float(height) / design.height;
  return {designRect.origin.x * sx, designRect.origin.y * sy, designRect.size.width * sx,
          designRect.size.height * sy};
}

}  // namespace engine
