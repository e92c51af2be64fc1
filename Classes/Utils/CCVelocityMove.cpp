/*
 * Captures the start position for the derived curves and records each placement; place uses
 * target_ without a check, so the updates test it first.
 */
#include "Classes/Utils/CCVelocityMove.h"

#include "Engine/Scene/Node.h"

namespace kz {

bool CCVelocityMove::initWithDuration(float duration, const engine::Point& velocity) {
  initWithDuration(duration);
  velocity_ = velocity;
  return true;
}

void CCVelocityMove::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = last_ = target->getPosition();
}

void CCVelocityMove::place(const engine::Point& position) {
  last_ = position;
  target_->setPosition(position);
}

}  // namespace kz
