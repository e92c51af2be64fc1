#pragma once
// A rectangle of a texture as pictures, frames and nine-slices use it, and the quads cut from it.
//
// Rectangles are in texture pixels with the origin at the picture's top left and y down. A rotated region
// lies in the texture turned a quarter turn clockwise: `rect` keeps the upright size, and the pixels occupy
// rect.size.height x rect.size.width of the texture from rect.origin.

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Renderer.h"

namespace engine {

class Texture2D;

struct TextureRegion {
  Texture2D* texture = nullptr;
  Rect rect;
  bool rotated = false;

  // Texture coordinates of a point given in the region's upright pixels (origin top left, y down).
  void setTexCoords(Vertex& vertex, float x, float y) const;
  // A quad covering `area` of node space (y up) that shows the upright pixels from (left, top) to
  // (right, bottom); swapping left and right (or top and bottom) mirrors the picture.
  Quad quad(const Rect& area, float left, float top, float right, float bottom, Color4B color) const;
};

void setQuadColor(Quad& quad, Color4B color);
// Moves a vertex from node space into the space of `transform` (design space when drawing).
void transformVertex(Vertex& vertex, const Transform& transform);
// Moves the quad's corners from node space into the space of `transform` (design space when drawing).
void transformQuad(Quad& quad, const Transform& transform);
// A point between the corners: (s, t) = (0, 0) is the bottom left and (1, 1) the top right. Positions and
// texture coordinates are interpolated; the colour is the bottom left's.
Vertex pointInQuad(const Quad& quad, float s, float t);

}  // namespace engine
