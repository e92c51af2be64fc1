/*
 * Moves a percentage in a straight line between two values on a node that also implements
 * ProgressTarget. The cast is made once at the start and its result is used by each update;
 * ProgressTo differs only in where its first value comes from.
 */
#include "Engine/Actions/ProgressActions.h"

#include "Engine/Actions/ProgressTarget.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
  from_ = fromPercentage;
  to_ = toPercentage;
  return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  progress_ = dynamic_cast<ProgressTarget*>(target);
  ENGINE_ASSERT(progress_, "progress action run on a node that shows no percentage");
}

void ProgressFromTo::update(float t) {
  // From 20 to 80, t = 0.5 gives 50.
  if (target_ && progress_) progress_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
  return createAutoreleased<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
  return ProgressFromTo::init(duration, 0, percentage);
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  // Replaces the 0 passed by init, and must follow the base call, which sets progress_.
  if (progress_) from_ = progress_->getPercentage();
}

}  // namespace engine
