#include "Engine/Actions/Action.h"

#include <algorithm>

namespace engine {

namespace {

// Frame steps are floats: sixty steps of 1/60 s can sum to a hair under one second. An action this close to
// its end is done now instead of one frame late.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }
bool Action::isDone() const { return true; }
void Action::step(float) {}
void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
  duration_ = std::max(0.0f, duration);
  elapsed_ = 0;
  firstTick_ = true;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

// The first step only marks the start (elapsed 0), so that an action started in the middle of a frame does
// not jump ahead by that frame's time. A duration of 0 is reached on that first step.
void ActionInterval::step(float dt) {
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  const bool atEnd = elapsed_ + kEndTolerance >= duration_;
  update(atEnd ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const { return !firstTick_ && elapsed_ + kEndTolerance >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1);
}

}  // namespace engine
