/*
 * Computes each position directly from the start, velocity, gravity and elapsed time, so no error
 * adds up over frames.
 */
#include "Classes/Utils/CCMoveParabolaPhx.h"

namespace kz {

CCMoveParabolaPhx* CCMoveParabolaPhx::create(float duration, const engine::Point& velocity) {
  return createMove<CCMoveParabolaPhx>(duration, velocity);
}

// The curve follows the elapsed time, not the progress.
void CCMoveParabolaPhx::update(float) {
  if (!target_) return;
  const double e = elapsed_;
  // With start y 0, velocity 500 and gravity -1000, e = 0.5 gives 250 - 125 = 125.
  const double y = start_.y + velocity_.y * e + e * (gravity_ * 0.5 * e);
  place(engine::Point(static_cast<float>(start_.x + velocity_.x * e), static_cast<float>(y)));
}

engine::Action* CCMoveParabolaPhx::reverse() const { return create(duration_, -velocity_); }

}  // namespace kz
