#pragma once
// Where the design space lands in a window of any size: scaled to show all of it, centred, with black bars
// on the two sides that are left over. Window pixels have their origin at the top left and y down; design
// units at the bottom left and y up.

#include "Engine/Core/Geometry.h"

namespace engine {

struct Letterbox {
  Size design;
  int windowWidth = 0, windowHeight = 0;
  // The viewport in window pixels, from the window's top left.
  int x = 0, y = 0, width = 0, height = 0;

  static Letterbox fit(Size design, int windowWidth, int windowHeight);
  // Window pixels per design unit.
  float scale() const { return design.width > 0 ? float(width) / design.width : 0; }
  // A window pixel position (a mouse or finger) in design units; outside the viewport it lies outside the
  // design rectangle.
  Point toDesign(float windowX, float windowY) const;
  // A design rectangle in framebuffer pixels of the viewport, whose origin is its bottom left.
  Rect toViewportPixels(const Rect& designRect) const;
};

}  // namespace engine
