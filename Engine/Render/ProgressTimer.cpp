/*
 * Draws part of a sprite's picture as cut geometry. Both shapes are worked out in a unit square
 * with y up, where the midpoint and the cuts are fractions; pointInQuad() then turns those points
 * into vertices of the sprite's local quad, and the transform is applied last. The sprite supplies
 * texture, blend function and corners, while colour and shader program come from the timer.
 */
#include "Engine/Render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Engine/Render/CreateWith.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureRegion.h"

namespace engine {
namespace {

constexpr Point kCentre{0.5f, 0.5f};
constexpr float kFull = 100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// The angle of `point` seen from `centre`, clockwise from straight up, in [0, 2 pi).
float clockAngle(Point centre, Point point) {
  // x and y are swapped from the usual atan2 order, so up gives 0 and right pi/2; left comes out
  // as -pi/2 and is lifted to 3 pi/2.
  const float angle = std::atan2(point.x - centre.x, point.y - centre.y);
  return angle < 0 ? angle + kTurn : angle;
}

// Where a ray from `centre` (inside the unit square) at a clock angle leaves the square.
Point leaveUnitSquare(Point centre, float angle) {
  const float dx = std::sin(angle), dy = std::cos(angle);
  // The nearest wall ahead wins. From (0.5, 0.5) at pi/2 the right wall is 0.5 away, giving (1,
  // 0.5). Sine and cosine are never both zero, so at least one wall is found.
  float reach = std::numeric_limits<float>::max();
  if (dx > 0) reach = std::min(reach, (1 - centre.x) / dx);
  if (dx < 0) reach = std::min(reach, -centre.x / dx);
  if (dy > 0) reach = std::min(reach, (1 - centre.y) / dy);
  if (dy < 0) reach = std::min(reach, -centre.y / dy);
  return centre + Point(dx, dy) * reach;
}

// The visible span [first, second] of one axis of a bar.
std::pair<float, float> barSpan(float midpoint, float rate, float fraction) {
  // At a quarter, midpoint 0 with rate 1 gives [0, 0.25] and midpoint 0.5 gives [0.375, 0.625];
  // rate 0 gives [0, 1] at any fraction.
  const float shown = fraction * rate + (1 - rate);
  return {midpoint - midpoint * shown, midpoint + (1 - midpoint) * shown};
}

Point clampToUnit(const Point& point) {
  return {std::clamp(point.x, 0.f, 1.f), std::clamp(point.y, 0.f, 1.f)};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return createWith<ProgressTimer>([&](ProgressTimer& timer) { return timer.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  if (!Node::init()) return false;
  setAnchorPoint(kCentre);
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  // The size is copied only here; call setSprite() again after the sprite changes size.
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, kFull); }

void ProgressTimer::setMidpoint(const Point& midpoint) { midpoint_ = clampToUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Point& rate) { barChangeRate_ = clampToUnit(rate); }

void ProgressTimer::setColor(const Color3B& color) {
  Node::setColor(color);
  if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::draw(Renderer& renderer, const Transform& transform) {
  if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
  Quad picture = sprite_->localQuad();
  // Overwrites the colour that localQuad() took from the sprite, so the timer's displayed colour
  // counts.
  setQuadColor(picture, getDisplayedColor());
  if (type_ == Type::kBar) {
    drawBar(renderer, transform, picture);
  } else {
    drawRadial(renderer, transform, picture);
  }
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& transform, const Quad& picture) {
  const float fraction = percentage_ / kFull;
  const auto [left, right] = barSpan(midpoint_.x, barChangeRate_.x, fraction);
  const auto [bottom, top] = barSpan(midpoint_.y, barChangeRate_.y, fraction);
  Quad quad{pointInQuad(picture, left, bottom), pointInQuad(picture, right, bottom),
            pointInQuad(picture, left, top), pointInQuad(picture, right, top)};
  transformQuad(quad, transform);
  renderer.addQuads(sprite_->getTexture(), getShaderProgram(), sprite_->getBlendFunc(),
                    std::span<const Quad>(&quad, 1));
}

void ProgressTimer::drawRadial(Renderer& renderer, const Transform& transform, const Quad& picture) {
  // At 25 percent around the centre the sweep is pi/2 and the outline is (0.5, 1), (1, 1), (1,
  // 0.5), which makes two triangles. At 100 percent all four corners are passed, making five.
  const float sweep = kTurn * percentage_ / kFull;
  // The outline of the shown sector: twelve o'clock, the corners passed, and where the sweep ends.
  std::vector<std::pair<float, Point>> outline = {{0.f, Point(midpoint_.x, 1)}};
  for (Point corner : {Point(1, 1), Point(1, 0), Point(0, 0), Point(0, 1)}) {
    const float angle = clockAngle(midpoint_, corner);
    // A corner exactly at the start or end of the sweep is left out, since it would only add an
    // empty triangle.
    if (angle > 0 && angle < sweep) outline.emplace_back(angle, corner);
  }
  // The twelve o'clock point stays first; the fan below needs the rest in clockwise order.
  std::sort(outline.begin() + 1, outline.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  outline.emplace_back(sweep, leaveUnitSquare(midpoint_, sweep));

  const auto corner = [&](Point at) {
    Vertex vertex = pointInQuad(picture, at.x, at.y);
    transformVertex(vertex, transform);
    return vertex;
  };
  const Vertex centre = corner(midpoint_);
  std::vector<Vertex> triangles;
  triangles.reserve((outline.size() - 1) * 3);
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    triangles.insert(triangles.end(), {centre, corner(outline[i].second), corner(outline[i + 1].second)});
  }
  renderer.addTriangles(sprite_->getTexture(), getShaderProgram(), sprite_->getBlendFunc(), triangles);
}

}  // namespace engine
