/*
 * Moves a node along a path measured from where it stood at the start. PathAction records that
 * position and on each update sets the node to start plus offsetAt(t), so the subclasses supply
 * only the offset. The "To" forms keep their absolute goal and turn it into an offset in
 * startWithTarget, once the start is known.
 */
#include "Engine/Actions/MoveActions.h"

#include <cmath>

#include "Engine/Scene/Node.h"

namespace engine {

namespace {

constexpr float kJumpShape = 4;  // 4 f (1 - f) peaks at 1 half-way through a hop

float bezier(float a, float b, float c, float d, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

void PathAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void PathAction::update(float t) {
  // Works from the stored start, not the current position, so uneven steps add up no error and
  // other moves made meanwhile are overwritten.
  if (target_) target_->setPosition(start_ + offsetAt(t));
}

MoveBy* MoveBy::create(float duration, const Point& delta) {
  return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Point& delta) {
  delta_ = delta;
  return initWithDuration(duration);
}

MoveTo* MoveTo::create(float duration, const Point& position) {
  return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position) {
  end_ = position;
  return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Must follow the base call, which fills start_. From (10, 0) to (30, 5) the delta is (20, 5).
  delta_ = end_ - start_;
}

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned jumps) {
  return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Point& delta, float height, unsigned jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = jumps;
  return initWithDuration(duration);
}

Point JumpBy::offsetAt(float t) const {
  // Progress within the current hop: with 2 jumps, t = 0.75 gives 1.5, so hop is 0.5 and the node
  // is at full height. From t = 1 on, hop is held at 0 so that a value past the end starts no new
  // hop.
  const float hop = t >= 1 ? 0 : std::fmod(t * float(jumps_), 1.0f);
  return {delta_.x * t, delta_.y * t + height_ * kJumpShape * hop * (1 - hop)};
}

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned jumps) {
  return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Point& position, float height, unsigned jumps) {
  end_ = position;
  // The empty delta only fills the parameter; startWithTarget sets the real one.
  return JumpBy::init(duration, Point(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = end_ - start_;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
  config_ = config;
  return initWithDuration(duration);
}

Point BezierBy::offsetAt(float t) const {
  const BezierConfig& c = config_;
  return {bezier(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
          bezier(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
  absolute_ = config;
  return initWithDuration(duration);
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  // Braces fill the fields in declared order, end point first. absolute_ stays untouched, so a
  // later start can convert it again.
  config_ = {absolute_.endPosition - start_, absolute_.controlPoint1 - start_,
             absolute_.controlPoint2 - start_};
}

}  // namespace engine
