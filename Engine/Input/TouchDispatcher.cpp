#include "Engine/Input/TouchDispatcher.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace engine {

namespace {

// One registration. Shared with the walks in progress, so that a removal during dispatch only marks it.
struct Handler {
  TouchDelegate* delegate = nullptr;
  Ref<Object> counted;  // the delegate itself when it is a counted object: kept while registered
  int priority = 0;
  bool swallows = true;
  uint64_t order = 0;  // a later registration has a higher order and is asked first at equal priority
  bool removed = false;
  std::set<int> claimed;  // ids of the touches this handler claimed
};

using HandlerPtr = std::shared_ptr<Handler>;

enum class Phase { kMoved, kEnded, kCancelled };

// Calls one handler, keeping a counted delegate alive through the call even if the call unregisters it.
template <typename Call>
auto callHandler(const HandlerPtr& handler, Call&& call) {
  Ref<Object> hold = handler->counted;
  return call(handler->delegate);
}

// Hands a move, end or cancel to the handlers that claimed the touch, in the order they are asked now.
void deliver(const std::vector<HandlerPtr>& handlers, Touch* touch, Phase phase) {
  Event event;
  const std::vector<HandlerPtr> snapshot = handlers;
  for (const HandlerPtr& handler : snapshot) {
    if (handler->removed || !handler->claimed.count(touch->getID())) continue;
    if (phase != Phase::kMoved) handler->claimed.erase(touch->getID());
    callHandler(handler, [&](TouchDelegate* delegate) {
      switch (phase) {
        case Phase::kMoved:
          delegate->onTouchMoved(touch, &event);
          break;
        case Phase::kEnded:
          delegate->onTouchEnded(touch, &event);
          break;
        case Phase::kCancelled:
          delegate->onTouchCancelled(touch, &event);
          break;
      }
    });
  }
}

}  // namespace

struct TouchDispatcher::State {
  std::vector<HandlerPtr> handlers;  // in the order they are asked
  std::map<int, Ref<Touch>> touches;
  uint64_t nextOrder = 1;

  void sort() {
    std::stable_sort(handlers.begin(), handlers.end(), [](const HandlerPtr& a, const HandlerPtr& b) {
      if (a->priority != b->priority) return a->priority < b->priority;
      return a->order > b->order;
    });
  }

  HandlerPtr find(const TouchDelegate* delegate) const {
    for (const HandlerPtr& handler : handlers) {
      if (handler->delegate == delegate) return handler;
    }
    return nullptr;
  }

  void remove(const HandlerPtr& handler) {
    handler->removed = true;
    handlers.erase(std::find(handlers.begin(), handlers.end(), handler));
    // Dropped last: the delegate may go away with it, and nothing below may touch it.
    handler->counted.reset();
  }

  // Ends a touch for its claimers.
  void finish(int id, Point location, Phase phase) {
    auto found = touches.find(id);
    if (found == touches.end()) return;
    Ref<Touch> touch = found->second;
    touches.erase(found);
    if (touch->getLocation() != location) touch->moveTo(location);
    deliver(handlers, touch.get(), phase);
  }
};

TouchDispatcher::TouchDispatcher() : state_(std::make_unique<State>()) {}

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
  if (!delegate) return;
  HandlerPtr handler = state_->find(delegate);
  if (!handler) {
    handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->counted = dynamic_cast<Object*>(delegate);
    state_->handlers.push_back(handler);
  }
  // Registering again counts as the newest registration at the given priority; claims already made stand.
  handler->priority = priority;
  handler->swallows = swallowsTouches;
  handler->order = state_->nextOrder++;
  state_->sort();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  if (HandlerPtr handler = state_->find(delegate)) state_->remove(handler);
}

void TouchDispatcher::removeAllDelegates() {
  std::vector<HandlerPtr> all;
  all.swap(state_->handlers);
  for (const HandlerPtr& handler : all) handler->removed = true;
  for (const HandlerPtr& handler : all) handler->counted.reset();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
  HandlerPtr handler = state_->find(delegate);
  if (!handler) return;
  handler->priority = priority;
  handler->order = state_->nextOrder++;
  state_->sort();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
  return state_->find(delegate) != nullptr;
}

size_t TouchDispatcher::activeTouches() const { return state_->touches.size(); }

void TouchDispatcher::touchBegan(int id, Point location) {
  if (!enabled_) return;
  // A begin for a finger that is still down means its end was lost: finish the old touch first.
  if (auto lost = state_->touches.find(id); lost != state_->touches.end()) {
    state_->finish(id, lost->second->getLocation(), Phase::kCancelled);
  }

  Ref<Touch> touch = Ref<Touch>::adopt(new Touch(id, location));
  state_->touches[id] = touch;
  Event event;
  // Walk a snapshot: delegates added now wait for the next touch, removed ones are skipped.
  const std::vector<HandlerPtr> snapshot = state_->handlers;
  for (const HandlerPtr& handler : snapshot) {
    if (handler->removed) continue;
    const bool claimed = callHandler(
        handler, [&](TouchDelegate* delegate) { return delegate->onTouchBegan(touch.get(), &event); });
    if (!claimed) continue;
    if (!handler->removed) handler->claimed.insert(id);
    if (handler->swallows) break;
  }
}

void TouchDispatcher::touchMoved(int id, Point location) {
  auto found = state_->touches.find(id);
  if (found == state_->touches.end()) return;
  Ref<Touch> touch = found->second;
  touch->moveTo(location);
  if (enabled_) deliver(state_->handlers, touch.get(), Phase::kMoved);
}

void TouchDispatcher::touchEnded(int id, Point location) {
  // With dispatch switched off, a touch that began before still ends for its claimers, as a cancel: they
  // let go of it without acting on it.
  state_->finish(id, location, enabled_ ? Phase::kEnded : Phase::kCancelled);
}

void TouchDispatcher::touchCancelled(int id, Point location) {
  state_->finish(id, location, Phase::kCancelled);
}

}  // namespace engine
