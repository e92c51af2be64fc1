#pragma once
// Actions made of actions: one after another (Sequence, Repeat), side by side (Spawn), without end
// (RepeatForever), at another pace (Speed) and on another node (TargetedAction). Each retains the actions it
// is made of.
//
// Children are driven by progress, never by their own frame step. A child's callback may stop, restart or
// remove the action that contains it, and the rest of the children are then left alone.

#include <initializer_list>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Scene/Node.h"

namespace engine {

// The base of actions that call back into several children: notices when a child's callback stopped or
// restarted this action.
class CompositeAction : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;

 protected:
  unsigned currentRun() const { return runs_; }
  bool isCurrentRun(unsigned run) const { return target_ && runs_ == run; }

 private:
  unsigned runs_ = 0;
};

// Plays segments one after another by progress; the subclass says what the segments are.
class ChainedAction : public CompositeAction {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  virtual size_t segmentCount() const = 0;
  virtual FiniteTimeAction* segment(size_t index) const = 0;
  virtual float segmentStart(size_t index) const = 0;

 private:
  size_t current_ = 0;
  bool currentStarted_ = false;
};

class Sequence : public ChainedAction {
 public:
  // Null entries are refused with an assertion.
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
  bool init(const std::vector<FiniteTimeAction*>& actions);

 protected:
  size_t segmentCount() const override { return actions_.size(); }
  FiniteTimeAction* segment(size_t index) const override { return actions_[index].get(); }
  float segmentStart(size_t index) const override { return starts_[index]; }

 private:
  std::vector<Ref<FiniteTimeAction>> actions_;
  std::vector<float> starts_;
};

// The same action a number of times.
class Repeat : public ChainedAction {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 protected:
  size_t segmentCount() const override { return times_; }
  FiniteTimeAction* segment(size_t) const override { return inner_.get(); }
  float segmentStart(size_t index) const override { return float(index) * inner_->getDuration(); }

 private:
  Ref<FiniteTimeAction> inner_;
  unsigned times_ = 0;
};

// Runs its action over and over until stopped. It runs on its own, not inside a sequence.
class RepeatForever : public CompositeAction {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return false; }
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  Ref<ActionInterval> inner_;
};

// Actions that start together; it lasts as long as the longest.
class Spawn : public CompositeAction {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  bool init(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  std::vector<Ref<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

// Steps its action faster or slower. It runs on its own, not inside a sequence.
class Speed : public Action {
 public:
  static Speed* create(ActionInterval* action, float speed);
  bool init(ActionInterval* action, float speed);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override;
  float getSpeed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  Ref<ActionInterval> inner_;
  float speed_ = 1;
};

// Runs an action on a node of its own (retained) whatever node runs this one; used inside sequences to act on
// several nodes in turn.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  bool init(Node* target, FiniteTimeAction* action);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Node* getForcedTarget() const { return forced_.get(); }

 private:
  Ref<Node> forced_;
  Ref<FiniteTimeAction> inner_;
};

}  // namespace engine
