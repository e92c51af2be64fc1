#include "Engine/Core/Scheduler.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Core/Log.h"

namespace engine {

namespace {

// Frame steps are floats: sixty steps of 1/60 s can sum to a hair under one second. A timer that is this
// close to its interval fires now instead of one frame late.
constexpr double kFiringTolerance = 1e-5;

struct Timer {
  UpdateSelector selector;
  float interval = 0;
  unsigned repeat = Scheduler::kRepeatForever;
  float delay = 0;
  double accumulated = 0;  // since it was scheduled or last fired
  unsigned fired = 0;
  uint64_t firstTick = 0;  // timers made during a tick wait for the next one
  bool alive = true;
};

struct Update {
  int priority = 0;
  uint64_t firstTick = 0;
};

// Everything scheduled on one object. The entry holds the object; entries removed during a tick stay alive
// (and so keep the object) until the tick lets go of its snapshot.
struct Target {
  Ref<Object> object;
  bool paused = false;
  bool alive = true;
  std::vector<std::shared_ptr<Timer>> timers;
  std::shared_ptr<Update> update;

  bool empty() const { return timers.empty() && !update; }
};

using TargetPtr = std::shared_ptr<Target>;

}  // namespace

struct Scheduler::State {
  uint64_t ticks = 0;
  std::vector<TargetPtr> targets;  // in the order they were first scheduled, so runs repeat
  std::unordered_map<Object*, TargetPtr> byObject;
  std::vector<TargetPtr>
      updates;  // targets with an update, by priority, equal priorities in order of arrival
  // The tick's snapshots, kept between frames for their memory (a tick inside a tick makes its own).
  std::vector<TargetPtr> spareTargets;
  std::vector<std::shared_ptr<Timer>> spareTimers;

  Target* find(Object* object) const {
    const auto found = byObject.find(object);
    return found == byObject.end() ? nullptr : found->second.get();
  }

  Target& obtain(Object* object, bool paused) {
    if (Target* existing = find(object)) return *existing;
    auto target = std::make_shared<Target>();
    target->object = object;
    target->paused = paused;
    targets.push_back(target);
    byObject.emplace(object, target);
    object->becameScheduled();
    return *target;
  }

  void removeUpdate(Target& target) {
    if (!target.update) return;
    target.update.reset();
    std::erase_if(updates, [&](const TargetPtr& entry) { return entry.get() == &target; });
  }

  void insertUpdate(Target& target, int priority) {
    target.update = std::make_shared<Update>(Update{priority, ticks + 1});
    const auto position =
        std::upper_bound(updates.begin(), updates.end(), priority,
                         [](int value, const TargetPtr& entry) { return value < entry->update->priority; });
    updates.insert(position, byObject.at(target.object.get()));
  }

  // Takes an entry with nothing left out of the tables. The caller keeps the returned handle until the tables
  // are consistent again, because letting go of it may delete the object, whose destructor may call us.
  TargetPtr dropIfEmpty(Target& target) {
    if (!target.empty()) return nullptr;
    target.alive = false;
    auto handle = byObject.at(target.object.get());
    byObject.erase(target.object.get());
    std::erase(targets, handle);
    return handle;
  }

  static void removeTimer(Target& target, const std::shared_ptr<Timer>& timer) {
    timer->alive = false;
    std::erase(target.timers, timer);
  }
};

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::tick(float frameDt) {
  State& state = *state_;
  const uint64_t tick = ++state.ticks;
  const float dt = frameDt * timeScale_;

  std::vector<TargetPtr> targets = std::move(state.spareTargets);
  std::vector<std::shared_ptr<Timer>> timers = std::move(state.spareTimers);
  targets.assign(state.updates.begin(), state.updates.end());
  for (const TargetPtr& target : targets) {
    const std::shared_ptr<Update> update = target->update;
    if (!target->alive || !update || update->firstTick > tick || target->paused) continue;
    const Ref<Object> hold = target->object;
    hold->update(dt);
  }
  targets.clear();

  targets.assign(state.targets.begin(), state.targets.end());
  for (const TargetPtr& target : targets) {
    if (target->timers.empty()) continue;
    timers.assign(target->timers.begin(), target->timers.end());
    for (const std::shared_ptr<Timer>& timer : timers) {
      if (!target->alive || !timer->alive || timer->firstTick > tick || target->paused) continue;
      timer->accumulated += dt;
      const float due = timer->fired == 0 && timer->delay > 0 ? timer->delay : timer->interval;
      if (timer->accumulated + kFiringTolerance < due) continue;
      const float elapsed = std::max(float(timer->accumulated), due);
      timer->accumulated = 0;
      ++timer->fired;
      const Ref<Object> hold = target->object;
      timer->selector(hold.get(), elapsed);
      if (timer->alive && timer->repeat != kRepeatForever && timer->fired > timer->repeat) {
        State::removeTimer(*target, timer);
        const TargetPtr dropped = state.dropIfEmpty(*target);
      }
    }
    timers.clear();
  }
  targets.clear();
  state.spareTargets = std::move(targets);
  state.spareTimers = std::move(timers);
}

void Scheduler::schedule(Object* target, UpdateSelector selector, float interval, unsigned repeat,
                         float delay, bool paused) {
  if (!ENGINE_ASSERT(target && selector, "Scheduler::schedule needs a target and a selector")) return;
  Target& entry = state_->obtain(target, paused);
  const auto existing = std::find_if(entry.timers.begin(), entry.timers.end(),
                                     [&](const auto& timer) { return timer->selector == selector; });
  if (existing != entry.timers.end()) {
    (*existing)->interval = interval;
    (*existing)->repeat = repeat;
    (*existing)->delay = delay;
    return;
  }
  auto timer = std::make_shared<Timer>();
  timer->selector = selector;
  timer->interval = interval;
  timer->repeat = repeat;
  timer->delay = delay;
  timer->firstTick = state_->ticks + 1;
  entry.timers.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(Object* target, UpdateSelector selector, float delay, bool paused) {
  schedule(target, selector, 0, 0, delay, paused);
}

void Scheduler::unschedule(Object* target, UpdateSelector selector) {
  Target* entry = state_->find(target);
  if (!entry) return;
  const auto existing = std::find_if(entry->timers.begin(), entry->timers.end(),
                                     [&](const auto& timer) { return timer->selector == selector; });
  if (existing == entry->timers.end()) return;
  State::removeTimer(*entry, *existing);
  const TargetPtr dropped = state_->dropIfEmpty(*entry);
}

bool Scheduler::isScheduled(Object* target, UpdateSelector selector) const {
  const Target* entry = state_->find(target);
  return entry && std::any_of(entry->timers.begin(), entry->timers.end(),
                              [&](const auto& timer) { return timer->selector == selector; });
}

void Scheduler::scheduleUpdate(Object* target, int priority, bool paused) {
  if (!ENGINE_ASSERT(target, "Scheduler::scheduleUpdate needs a target")) return;
  Target& entry = state_->obtain(target, paused);
  if (entry.update && entry.update->priority == priority) return;
  state_->removeUpdate(entry);
  state_->insertUpdate(entry, priority);
}

void Scheduler::unscheduleUpdate(Object* target) {
  Target* entry = state_->find(target);
  if (!entry) return;
  state_->removeUpdate(*entry);
  const TargetPtr dropped = state_->dropIfEmpty(*entry);
}

void Scheduler::unscheduleAllForTarget(Object* target) {
  Target* entry = state_->find(target);
  if (!entry) return;
  for (const auto& timer : entry->timers) timer->alive = false;
  entry->timers.clear();
  state_->removeUpdate(*entry);
  const TargetPtr dropped = state_->dropIfEmpty(*entry);
}

void Scheduler::unscheduleAll() {
  std::vector<TargetPtr> dropped;
  for (const TargetPtr& target : std::vector<TargetPtr>(state_->targets)) {
    for (const auto& timer : target->timers) timer->alive = false;
    target->timers.clear();
    if (target->update && target->update->priority != kPrioritySystem) state_->removeUpdate(*target);
    if (TargetPtr handle = state_->dropIfEmpty(*target)) dropped.push_back(std::move(handle));
  }
}

void Scheduler::pauseTarget(Object* target) {
  if (Target* entry = state_->find(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Object* target) {
  if (Target* entry = state_->find(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
  const Target* entry = state_->find(target);
  return entry && entry->paused;
}

}  // namespace engine
