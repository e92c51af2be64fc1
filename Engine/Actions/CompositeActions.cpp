#include "Engine/Actions/CompositeActions.h"

#include <algorithm>
#include <numeric>

#include "Engine/Core/Log.h"

namespace engine {

namespace {

bool allPresent(const std::vector<FiniteTimeAction*>& actions, const char* what) {
  return ENGINE_ASSERT(std::find(actions.begin(), actions.end(), nullptr) == actions.end(), what);
}

float localProgress(float now, float start, float length) {
  return length > 0 ? std::clamp((now - start) / length, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void CompositeAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  ++runs_;
}

// ChainedAction

void ChainedAction::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

// Finishes every segment that the progress has passed (each started, brought to 1 and stopped, in order, so
// that a large step still runs every callback), then moves the segment it is in.
void ChainedAction::update(float t) {
  const Ref<Action> hold(this);
  const unsigned run = currentRun();
  const float now = t * duration_;
  const size_t count = segmentCount();  // fixed once made
  while (current_ < count) {
    FiniteTimeAction* action = segment(current_);
    if (!currentStarted_) {
      action->startWithTarget(target_);
      currentStarted_ = true;
    }
    const float start = segmentStart(current_);
    const float length = action->getDuration();
    const bool last = current_ + 1 == count;
    if (t < 1 && (last || now < start + length)) {
      // A segment of length 0 (a call, say) happens only once the progress has reached it.
      if (length > 0) action->update(localProgress(now, start, length));
      return;
    }
    action->update(1);
    if (!isCurrentRun(run)) return;
    action->stop();
    ++current_;
    currentStarted_ = false;
  }
}

void ChainedAction::stop() {
  if (currentStarted_ && current_ < segmentCount()) segment(current_)->stop();
  currentStarted_ = false;
  CompositeAction::stop();
}

// Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return createAutoreleased<Sequence>(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  if (!allPresent(actions, "Sequence: an action is null")) return false;
  float start = 0;
  actions_.reserve(actions.size());
  starts_.reserve(actions.size());
  for (FiniteTimeAction* action : actions) {
    actions_.emplace_back(action);
    starts_.push_back(start);
    start += action->getDuration();
  }
  return initWithDuration(start);
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!ENGINE_ASSERT(action, "Repeat: the action is null")) return false;
  inner_ = action;
  times_ = times;
  return initWithDuration(action->getDuration() * float(times));
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
  return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
  if (!ENGINE_ASSERT(action, "RepeatForever: the action is null")) return false;
  inner_ = action;
  return initWithDuration(0);
}

void RepeatForever::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

// Each pass ends exactly and the next one starts at once, carrying over the time the frame ran past the end.
void RepeatForever::step(float dt) {
  const Ref<Action> hold(this);
  const unsigned run = currentRun();
  inner_->step(dt);
  if (!isCurrentRun(run) || !inner_->isDone()) return;
  const float over = inner_->getElapsed() - inner_->getDuration();
  inner_->stop();
  inner_->startWithTarget(target_);
  // A pass of length 0 runs once a frame, not over and over within one.
  if (inner_->getDuration() <= 0) return;
  inner_->step(0);
  if (over > 0 && isCurrentRun(run)) inner_->step(over);
}

void RepeatForever::stop() {
  inner_->stop();
  CompositeAction::stop();
}

// Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return createAutoreleased<Spawn>(std::vector<FiniteTimeAction*>(actions));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  if (!allPresent(actions, "Spawn: an action is null")) return false;
  float longest = 0;
  actions_.reserve(actions.size());
  for (FiniteTimeAction* action : actions) {
    actions_.emplace_back(action);
    longest = std::max(longest, action->getDuration());
  }
  finished_.assign(actions_.size(), false);
  return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (const Ref<FiniteTimeAction>& action : actions_) action->startWithTarget(target);
}

void Spawn::update(float t) {
  const Ref<Action> hold(this);
  const unsigned run = currentRun();
  const float now = t * duration_;
  for (size_t index = 0; index < actions_.size(); ++index) {
    if (finished_[index]) continue;
    FiniteTimeAction* action = actions_[index];
    const float length = action->getDuration();
    const float local = t >= 1 || now >= length ? 1.0f : localProgress(now, 0, length);
    action->update(local);
    if (!isCurrentRun(run)) return;
    if (local >= 1) {
      finished_[index] = true;
      action->stop();
    }
  }
}

void Spawn::stop() {
  for (size_t index = 0; index < actions_.size(); ++index) {
    if (!finished_[index]) actions_[index]->stop();
  }
  CompositeAction::stop();
}

// Speed

Speed* Speed::create(ActionInterval* action, float speed) { return createAutoreleased<Speed>(action, speed); }

bool Speed::init(ActionInterval* action, float speed) {
  if (!ENGINE_ASSERT(action, "Speed: the action is null")) return false;
  inner_ = action;
  speed_ = speed;
  return true;
}

void Speed::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Speed::step(float dt) { inner_->step(dt * speed_); }

void Speed::stop() {
  inner_->stop();
  Action::stop();
}

bool Speed::isDone() const { return inner_->isDone(); }

// TargetedAction

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
  return createAutoreleased<TargetedAction>(target, action);
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
  if (!ENGINE_ASSERT(target && action, "TargetedAction needs a node and an action")) return false;
  forced_ = target;
  inner_ = action;
  return initWithDuration(action->getDuration());
}

void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(forced_);
}

void TargetedAction::update(float t) { inner_->update(t); }

void TargetedAction::stop() {
  inner_->stop();
  ActionInterval::stop();
}

}  // namespace engine
