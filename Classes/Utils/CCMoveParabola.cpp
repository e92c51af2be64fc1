/*
 * Each update turns the progress into an absolute x, evaluates the height polynomial there and
 * places the node. It relies on startWithTarget having set the coefficients and the x distance.
 */
#include "Classes/Utils/CCMoveParabola.h"

#include "Engine/Core/Log.h"

namespace kz {

CCMoveParabola* CCMoveParabola::create(float duration, const engine::Point& velocity) {
  return createMove<CCMoveParabola>(duration, velocity);
}

void CCMoveParabola::startWithTarget(engine::Node* target) {
  CCVelocityMove::startWithTarget(target);
  a_ = b_ = 0;
  c_ = start_.y;
  // A duration of 2 with velocity x 50 gives 100.
  travelX_ = duration_ * velocity_.x;
}

void CCMoveParabola::update(float t) {
  if (!target_) return;
  const double x = start_.x + t * travelX_;
  place(engine::Point(static_cast<float>(x), static_cast<float>(a_ * x * x + b_ * x + c_)));
}

void CCMoveParabola::step(float dt) {
  ActionInterval::step(dt);
  engine::log("m_elapsed:%f", elapsed_);
}

engine::Action* CCMoveParabola::reverse() const { return create(duration_, -velocity_); }

}  // namespace kz
