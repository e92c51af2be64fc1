/*
 * Turns rectangles of a texture into coloured quads and moves or samples those quads. A quad is
 * built in node space with its texture coordinates set, and transforming it afterwards changes
 * positions only, so the picture stays attached to its corners.
 */
#include "Engine/Render/TextureRegion.h"

#include "Engine/Render/Texture2D.h"

namespace engine {

void TextureRegion::setTexCoords(Vertex& vertex, float x, float y) const {
  // A missing or empty texture would otherwise be dereferenced or divided by zero.
  if (!texture || texture->getPixelsWide() == 0 || texture->getPixelsHigh() == 0) {
    vertex.u = vertex.v = 0;
    return;
  }
  // Turned a quarter clockwise, the upright top left lies at the stored region's top right.
  const float tx = rotated ? rect.origin.x + rect.size.height - y : rect.origin.x + x;
  // With origin (10, 20) and upright size 30 x 40, the upright top left (0, 0) maps to (50, 20)
  // and the bottom right (30, 40) to (10, 50).
  const float ty = rotated ? rect.origin.y + x : rect.origin.y + y;
  vertex.u = tx / float(texture->getPixelsWide());
  vertex.v = ty / float(texture->getPixelsHigh());
}

Quad TextureRegion::quad(const Rect& area, float left, float top, float right, float bottom,
                         Color4B color) const {
  Quad quad{};
  quad.bl.x = quad.tl.x = area.getMinX();
  quad.br.x = quad.tr.x = area.getMaxX();
  quad.bl.y = quad.br.y = area.getMinY();
  quad.tl.y = quad.tr.y = area.getMaxY();
  // Node space has y up and the picture y down, so the lower corners take `bottom`, the larger y
  // of an unmirrored picture.
  setTexCoords(quad.bl, left, bottom);
  setTexCoords(quad.br, right, bottom);
  setTexCoords(quad.tl, left, top);
  setTexCoords(quad.tr, right, top);
  setQuadColor(quad, color);
  return quad;
}

void setQuadColor(Quad& quad, Color4B color) {
  for (Vertex* vertex : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
    vertex->r = color.r;
    vertex->g = color.g;
    vertex->b = color.b;
    vertex->a = color.a;
  }
}

void transformVertex(Vertex& vertex, const Transform& transform) {
  const Point moved = applyTransform(transform, Point(vertex.x, vertex.y));
  vertex.x = moved.x;
  vertex.y = moved.y;
}

void transformQuad(Quad& quad, const Transform& transform) {
  for (Vertex* vertex : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) transformVertex(*vertex, transform);
}

Vertex pointInQuad(const Quad& quad, float s, float t) {
  // Quads are parallelograms, so the bottom edge and the left edge span them.
  Vertex vertex = quad.bl;
  // The top right corner is never read. With bl.x = 10, br.x = 30 and tl.x = 10, s = 0.25 gives x
  // = 15 at whatever t.
  vertex.x += (quad.br.x - quad.bl.x) * s + (quad.tl.x - quad.bl.x) * t;
  vertex.y += (quad.br.y - quad.bl.y) * s + (quad.tl.y - quad.bl.y) * t;
  vertex.u += (quad.br.u - quad.bl.u) * s + (quad.tl.u - quad.bl.u) * t;
  vertex.v += (quad.br.v - quad.bl.v) * s + (quad.tl.v - quad.bl.v) * t;
  return vertex;
}

}  // namespace engine
