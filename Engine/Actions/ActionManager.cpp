#include "Engine/Actions/ActionManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

namespace engine {

namespace {

// The actions of one node. The entry holds the node; an entry removed while the manager steps stays alive
// (and so keeps its node) until the step lets go of its snapshot.
struct Target {
  Ref<Node> node;
  bool paused = false;
  bool alive = true;
  std::vector<Ref<Action>> actions;

  bool holds(const Action* action) const {
    return std::any_of(actions.begin(), actions.end(), [&](const Ref<Action>& own) { return own == action; });
  }
};

using TargetPtr = std::shared_ptr<Target>;

}  // namespace

struct ActionManager::State {
  std::vector<TargetPtr> targets;  // in the order they got their first action, so runs repeat
  std::unordered_map<const Node*, TargetPtr> byNode;
  // The step's snapshots, kept between frames for their memory (a step inside a step makes its own).
  std::vector<TargetPtr> spareTargets;
  std::vector<Ref<Action>> spareActions;

  Target* find(const Node* node) const {
    const auto found = byNode.find(node);
    return found == byNode.end() ? nullptr : found->second.get();
  }

  // Takes the action out and stops it. Letting go of the returned handles may free the action and the node,
  // so the caller keeps them until the tables are consistent again.
  struct Removed {
    Ref<Action> action;
    TargetPtr target;
  };

  Removed remove(Target& target, Action* action) {
    Removed removed{action, nullptr};
    std::erase_if(target.actions, [&](const Ref<Action>& own) { return own == action; });
    if (target.actions.empty()) removed.target = drop(target);
    action->stop();
    return removed;
  }

  TargetPtr drop(Target& target) {
    target.alive = false;
    TargetPtr handle = byNode.at(target.node.get());
    byNode.erase(target.node.get());
    std::erase(targets, handle);
    return handle;
  }
};

ActionManager::ActionManager() : state_(std::make_unique<State>()) {}

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!ENGINE_ASSERT(action && target, "ActionManager::addAction needs an action and a node")) return;
  Target* entry = state_->find(target);
  if (!entry) {
    auto created = std::make_shared<Target>();
    created->node = target;
    created->paused = paused;
    state_->targets.push_back(created);
    state_->byNode.emplace(target, created);
    entry = created.get();
  }
  if (!ENGINE_ASSERT(!entry->holds(action), "ActionManager::addAction: the action already runs")) return;
  entry->actions.emplace_back(action);
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Target* entry = state_->find(action->getOriginalTarget());
  if (!entry || !entry->holds(action)) return;
  const State::Removed removed = state_->remove(*entry, action);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Target* entry = state_->find(target);
  if (!entry) return;
  const std::vector<Ref<Action>> actions = std::move(entry->actions);
  const TargetPtr dropped = state_->drop(*entry);
  for (const Ref<Action>& action : actions) action->stop();
}

void ActionManager::removeAllActions() {
  for (const TargetPtr& target : std::vector<TargetPtr>(state_->targets)) {
    removeAllActionsFromTarget(target->node);
  }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
  const Target* entry = state_->find(target);
  if (!entry || tag == Action::kInvalidTag) return nullptr;
  const auto found = std::find_if(entry->actions.begin(), entry->actions.end(),
                                  [&](const Ref<Action>& action) { return action->getTag() == tag; });
  return found == entry->actions.end() ? nullptr : found->get();
}

size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
  const Target* entry = state_->find(target);
  return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
  if (Target* entry = state_->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Target* entry = state_->find(target)) entry->paused = false;
}

// Steps over snapshots: an action may stop, add or remove any action and node, its own included. Actions
// added during the step wait for the next frame.
void ActionManager::update(float dt) {
  std::vector<TargetPtr> targets = std::move(state_->spareTargets);
  std::vector<Ref<Action>> actions = std::move(state_->spareActions);
  targets.assign(state_->targets.begin(), state_->targets.end());
  const auto stepAction = [&](Target& target, Action* action) {
    if (!target.alive || target.paused || !target.holds(action)) return;
    action->step(dt);
    if (target.alive && target.holds(action) && action->isDone()) {
      const State::Removed removed = state_->remove(target, action);
    }
  };
  for (const TargetPtr& target : targets) {
    if (target->actions.size() == 1) {
      // Most nodes run one action: held for its step as the copy below holds each, without the copy.
      const Ref<Action> action = target->actions.front();
      stepAction(*target, action);
      continue;
    }
    actions.assign(target->actions.begin(), target->actions.end());
    for (const Ref<Action>& action : actions) stepAction(*target, action);
    // Let go at once, as the copy made for each node did: the last hold on a stopped action goes here.
    actions.clear();
  }
  targets.clear();
  state_->spareTargets = std::move(targets);
  state_->spareActions = std::move(actions);
}

}  // namespace engine
