/*
 * Changes a node's scale or rotation by working from values read when the action starts. ScaleBy
 * turns its factors into end scales and leaves the stepping to ScaleTo, while the two rotations
 * each keep a start angle and a signed turn.
 */
#include "Engine/Actions/TransformActions.h"

#include <cmath>

#include "Engine/Scene/Node.h"

namespace engine {

namespace {

constexpr float kFullTurn = 360;

float lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(lerp(startX_, endX_, t));
  target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
  factorX_ = factorX;
  factorY_ = factorY;
  // ScaleTo::init is passed over because the end scales depend on the node and are not known until
  // the start.
  return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Uses the start scales that the base call has just read: a scale of 2 with a factor of 1.5 ends
  // at 3.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
  return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
  end_ = degrees;
  return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  // Takes off the nearest whole number of turns. From 350 to 10 the difference is -340, which
  // becomes 20, so the node goes forward through 360.
  turn_ = std::remainder(end_ - start_, kFullTurn);  // in [-180, 180]
}

// The last step lands on the angle as given, which is the same direction as the start plus the turn.
void RotateTo::update(float t) {
  // From 350 to 10, half-way sets 360 and the last step sets 10, not 370.
  if (target_) target_->setRotation(t >= 1 ? end_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
  // Kept as given, not reduced to the short way: 720 makes two full turns.
  turn_ = degrees;
  return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + turn_ * t);
}

}  // namespace engine
