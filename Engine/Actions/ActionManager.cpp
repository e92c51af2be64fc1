#include "Engine/Actions/ActionManager.h"

#include <algorithm>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

namespace engine {

// The actions of one node, which the node points to while the entry is alive. The entry holds the node; an
// entry removed while a step walks past it stays, dead, (and so keeps its node) until that step is over.
struct ActionEntry {
  Ref<Node> node;
  bool paused = false;
  bool alive = true;
  std::vector<Ref<Action>> actions;

  bool holds(const Action* action) const {
    return std::any_of(actions.begin(), actions.end(), [&](const Ref<Action>& own) { return own == action; });
  }
};

struct ActionManager::State {
  // In the order they got their first action, so runs repeat. A step walks the entries there were when it
  // began by index: entries that go meanwhile stay dead in their place until it ends, and new ones come
  // after.
  std::vector<std::unique_ptr<ActionEntry>> targets;
  // How many entries the innermost running step walks (0: none runs); a step inside a step walks its own.
  size_t walked = 0;
  size_t dead = 0;  // entries left dead in their place
  // The multi-action nodes' copies of their actions and the swept entries, kept between frames for their
  // memory.
  std::vector<Ref<Action>> spareActions;
  std::vector<std::unique_ptr<ActionEntry>> spareDead;

  static ActionEntry* find(const Node* node) { return node ? node->actionEntry_ : nullptr; }

  // Takes the action out and stops it. Letting go of the returned handles may free the action and the node,
  // so the caller keeps them until the tables are consistent again.
  struct Removed {
    Ref<Action> action;
    std::unique_ptr<ActionEntry> target;
  };

  Removed remove(ActionEntry& target, Action* action) {
    Removed removed{action, nullptr};
    std::erase_if(target.actions, [&](const Ref<Action>& own) { return own == action; });
    if (target.actions.empty()) removed.target = drop(target);
    action->stop();
    return removed;
  }

  // Out of the tables: handed back at once where no running step walks it, else left dead in its place.
  std::unique_ptr<ActionEntry> drop(ActionEntry& target) {
    target.alive = false;
    target.node->actionEntry_ = nullptr;
    size_t index = targets.size();
    while (targets[--index].get() != &target) {
    }
    if (index < walked) {
      ++dead;
      return nullptr;
    }
    std::unique_ptr<ActionEntry> handle = std::move(targets[index]);
    targets.erase(targets.begin() + ptrdiff_t(index));
    return handle;
  }

  // The dead entries from `from` on, taken out in order and let go of in order once the table is whole.
  void sweep(size_t from) {
    if (dead == 0) return;
    std::vector<std::unique_ptr<ActionEntry>> swept = std::move(spareDead);
    size_t kept = from;
    for (size_t index = from; index < targets.size(); ++index) {
      if (!targets[index]->alive) {
        swept.push_back(std::move(targets[index]));
      } else if (kept++ != index) {
        targets[kept - 1] = std::move(targets[index]);
      }
    }
    targets.resize(kept);
    dead -= swept.size();
    swept.clear();
    spareDead = std::move(swept);
  }
};

ActionManager::ActionManager() : state_(std::make_unique<State>()) {}

ActionManager::~ActionManager() {
  // Nodes that outlive the manager no longer point to their entries.
  for (const std::unique_ptr<ActionEntry>& target : state_->targets) {
    if (target->alive) target->node->actionEntry_ = nullptr;
  }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!ENGINE_ASSERT(action && target, "ActionManager::addAction needs an action and a node")) return;
  ActionEntry* entry = state_->find(target);
  if (!entry) {
    auto created = std::make_unique<ActionEntry>();
    created->node = target;
    created->paused = paused;
    entry = created.get();
    state_->targets.push_back(std::move(created));
    target->actionEntry_ = entry;
    target->hadActions_ = true;
  }
  if (!ENGINE_ASSERT(!entry->holds(action), "ActionManager::addAction: the action already runs")) return;
  entry->actions.emplace_back(action);
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) { removeAction(action, nullptr); }

void ActionManager::removeAction(Action* action, const Node* living) {
  if (!action) return;
  // The node the action started on may be gone: its entry is looked for without reading the node, unless
  // the caller holds that node.
  const Node* node = action->getOriginalTarget();
  ActionEntry* entry = nullptr;
  if (node && node == living) {
    entry = state_->find(node);
  } else {
    const auto found = std::find_if(state_->targets.begin(), state_->targets.end(), [&](const auto& target) {
      return target->alive && target->node == node;
    });
    if (found != state_->targets.end()) entry = found->get();
  }
  if (!entry || !entry->holds(action)) return;
  const State::Removed removed = state_->remove(*entry, action);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  ActionEntry* entry = state_->find(target);
  if (!entry) return;
  const std::vector<Ref<Action>> actions = std::move(entry->actions);
  const std::unique_ptr<ActionEntry> dropped = state_->drop(*entry);
  for (const Ref<Action>& action : actions) action->stop();
}

void ActionManager::removeAllActions() {
  std::vector<Ref<Node>> nodes;
  for (const std::unique_ptr<ActionEntry>& target : state_->targets) {
    if (target->alive) nodes.push_back(target->node);
  }
  for (const Ref<Node>& node : nodes) removeAllActionsFromTarget(node);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
  const ActionEntry* entry = state_->find(target);
  if (!entry || tag == Action::kInvalidTag) return nullptr;
  const auto found = std::find_if(entry->actions.begin(), entry->actions.end(),
                                  [&](const Ref<Action>& action) { return action->getTag() == tag; });
  return found == entry->actions.end() ? nullptr : found->get();
}

size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
  const ActionEntry* entry = state_->find(target);
  return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
  if (ActionEntry* entry = state_->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (ActionEntry* entry = state_->find(target)) entry->paused = false;
}

// Walks the nodes there were when it began: an action may stop, add or remove any action and node, its own
// included. Actions added during the step wait for the next frame.
void ActionManager::update(float dt) {
  State& state = *state_;
  const size_t outer = state.walked;
  const size_t count = state.targets.size();
  state.walked = count;
  std::vector<Ref<Action>> actions = std::move(state.spareActions);
  const auto stepAction = [&](ActionEntry& target, Action* action) {
    if (!target.alive || target.paused || !target.holds(action)) return;
    action->step(dt);
    if (target.alive && target.holds(action) && action->isDone()) {
      const State::Removed removed = state.remove(target, action);
    }
  };
  for (size_t index = 0; index < count; ++index) {
    ActionEntry& target = *state.targets[index];
    if (!target.alive || target.paused) continue;
    if (target.actions.size() == 1) {
      // Most nodes run one action: held for its step as the copy below holds each, without the copy.
      const Ref<Action> action = target.actions.front();
      action->step(dt);
      if (target.alive && target.holds(action) && action->isDone()) {
        const State::Removed removed = state.remove(target, action);
      }
      continue;
    }
    actions.assign(target.actions.begin(), target.actions.end());
    for (const Ref<Action>& action : actions) stepAction(target, action);
    // Let go at once, as the copy made for each node did: the last hold on a stopped action goes here.
    actions.clear();
  }
  state.spareActions = std::move(actions);
  state.walked = outer;
  // The entries that went during the step and that no step still walks.
  state.sweep(outer);
}

}  // namespace engine
