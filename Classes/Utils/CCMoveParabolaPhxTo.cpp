/*
 * Solves the launch velocity from the node's position at the start, then leaves the flight to the
 * inherited update.
 */
#include "Classes/Utils/CCMoveParabolaPhxTo.h"

#include "Engine/Scene/Node.h"

namespace kz {

CCMoveParabolaPhxTo* CCMoveParabolaPhxTo::create(float duration, const engine::Point& target) {
  return createMove<CCMoveParabolaPhxTo>(duration, target);
}

CCMoveParabolaPhxTo* CCMoveParabolaPhxTo::create(float duration, const engine::Point& target, float height) {
  return createMove<CCMoveParabolaPhxTo>(duration, target, height);
}

bool CCMoveParabolaPhxTo::initWithDuration(float duration, const engine::Point& target) {
  CCMoveParabolaPhx::initWithDuration(duration);
  end_ = target;
  heightGiven_ = false;
  return true;
}

bool CCMoveParabolaPhxTo::initWithDuration(float duration, const engine::Point& target, float height) {
  initWithDuration(duration, target);
  height_ = height;
  heightGiven_ = true;
  return true;
}

void CCMoveParabolaPhxTo::startWithTarget(engine::Node* node) {
  CCMoveParabolaPhx::startWithTarget(node);
  const double d = duration_;
  // Gravity comes first because the y velocity depends on it. Height 100 over 2 seconds on level
  // ground gives gravity -50 and y velocity 50, so y has risen 25 after one second.
  if (heightGiven_) gravity_ = static_cast<float>(-2 * height_ / (d * d));
  velocity_.y = static_cast<float>((end_.y - start_.y) / d - d * 0.5 * gravity_);
  velocity_.x = static_cast<float>((end_.x - start_.x) / d);
}

void CCMoveParabolaPhxTo::stop() {
  // Ending early also jumps to the target; last_ keeps the last flown position.
  if (target_) target_->setPosition(end_);
  CCMoveParabolaPhx::stop();
}

}  // namespace kz
