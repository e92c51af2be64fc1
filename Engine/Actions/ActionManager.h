#pragma once
// Runs the actions of all nodes, once a frame at the scheduler's system priority. Retains each node while it
// has actions and each action while it runs; stepping survives actions that stop, add or remove actions and
// nodes. A node that is not running has its actions paused. Owned by the director, the one manager there is:
// a node finds its entry through itself.

#include <memory>

#include "Engine/Core/Object.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Object {
 public:
  ActionManager();
  ~ActionManager() override;

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  // The same, from a caller that holds `living`: when the action started on that node, its entry is found
  // through the node instead of among all the entries.
  void removeAction(Action* action, const Node* living);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, Node* target) const;
  size_t numberOfRunningActionsInTarget(Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  void update(float dt) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
