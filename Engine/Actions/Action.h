#pragma once
// The base of actions. An action is started on a node (its target) by `Node::runAction` and stepped by the
// action manager once a frame.
//
// - A finite action is driven by its progress t in [0, 1]. The first step after starting has elapsed 0;
//   `startWithTarget` reads the node's state (position, scale, ...) at that moment.
// - An action of duration 0 never finishes inside the call that starts it: it ends on the next step.
// - A sequence drives its children by progress, never by their own frame step.
// - An action's last step may stop, replace or remove its own action and node.

#include "Engine/Core/Object.h"

namespace engine {

class Node;

class Action : public Object {
 public:
  static constexpr int kInvalidTag = -1;

  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual bool isDone() const;
  // Called once a frame with the frame's dt.
  virtual void step(float dt);
  // Called with the progress t in [0, 1].
  void update(float t) override;
  virtual Action* reverse() const { return nullptr; }

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTarget(Node* target) { target_ = target; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;  // not retained: the action manager keeps the node
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
};

// An action with a duration: interval and instant actions.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }

 protected:
  float duration_ = 0;
};

// An action that stretches over its duration.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  float getElapsed() const { return elapsed_; }

 protected:
  float elapsed_ = 0;
  bool firstTick_ = true;
};

// An action that happens at once on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void step(float dt) override;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;

 protected:
  bool done_ = false;
};

}  // namespace engine
