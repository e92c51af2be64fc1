/*
 * Fits the three coefficients when the move starts, since the node's position is not known
 * earlier; the inherited update then follows the curve.
 */
#include "Classes/Utils/CCMoveParabolaTo.h"

#include "Classes/Config/KZConfig.h"

namespace kz {

CCMoveParabolaTo* CCMoveParabolaTo::create(float duration, const engine::Point& target) {
  return create(duration, target, KZConfig::gameConfig.ThrowHigh);
}

CCMoveParabolaTo* CCMoveParabolaTo::create(float duration, const engine::Point& target, float height) {
  return createMove<CCMoveParabolaTo>(duration, target, height);
}

bool CCMoveParabolaTo::initWithDuration(float duration, const engine::Point& target) {
  // Unlike the two-argument create, this uses height 0, not ThrowHigh.
  return initWithDuration(duration, target, 0);
}

bool CCMoveParabolaTo::initWithDuration(float duration, const engine::Point& target, float height) {
  CCMoveParabola::initWithDuration(duration);
  end_ = target;
  height_ = height;
  return true;
}

void CCMoveParabolaTo::startWithTarget(engine::Node* node) {
  CCMoveParabola::startWithTarget(node);
  const double a = start_.x, c = start_.y, b = end_.x, d = end_.y, h = height_;
  // The base start has just reset these fields, so the fit must follow it. From (0,0) to (100,0)
  // with height 50: a_ = -0.02, b_ = 2, c_ = 0, and x = 50 gives y = 50.
  a_ = 2 * (d - c - 2 * h) / ((a - b) * (a - b));
  b_ = (c - d) / (a - b) - a_ * (a + b);
  c_ = c - a_ * a * a - a * b_;
  velocity_.x = static_cast<float>((b - a) / duration_);
  travelX_ = static_cast<float>(b - a);
}

}  // namespace kz
