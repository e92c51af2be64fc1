/*
 * Measures, overlaps and transforms shapes as plain values, with no state kept between calls. The
 * overlap and union work from the edges and expect sizes that are not negative.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

namespace engine {

float Point::length() const { return std::hypot(x, y); }

bool Rect::intersectsRect(const Rect& other) const {
  // Strict comparisons make touching edges count as overlap: spans 0..10 and 10..20 intersect.
  return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
           other.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& other) const {
  const float minX = std::min(getMinX(), other.getMinX());
  const float minY = std::min(getMinY(), other.getMinY());
  const float maxX = std::max(getMaxX(), other.getMaxX());
  const float maxY = std::max(getMaxY(), other.getMaxY());
  return {minX, minY, maxX - minX, maxY - minY};
}

Point applyTransform(const Transform& transform, Point point) {
  // The fourth component is 1 so that the matrix's translation applies to the point.
  const glm::vec4 result = transform * glm::vec4(point.x, point.y, 0, 1);
  return {result.x, result.y};
}

Rect applyTransform(const Transform& transform, const Rect& rect) {
  const Point corners[] = {applyTransform(transform, {rect.getMinX(), rect.getMinY()}),
                           applyTransform(transform, {rect.getMaxX(), rect.getMinY()}),
                           applyTransform(transform, {rect.getMinX(), rect.getMaxY()}),
                           applyTransform(transform, {rect.getMaxX(), rect.getMaxY()})};
  // A turned rectangle is no longer upright, so the result is the upright box around its four
  // corners: 2 x 4 at the origin, turned a quarter left, gives x -4..0 and y 0..2.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Point& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
