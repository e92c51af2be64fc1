#pragma once
// Per-frame updates and interval timers on any counted object, node or not. Owned by the director; ticked
// once a frame on the main thread.
//
// - A timer is keyed by (target, selector). It first fires one interval after it was scheduled, at most once
// a
//   frame, and is passed the time accumulated since it last fired (never less than the interval). An interval
//   of 0 fires every frame.
// - Scheduling a key that is already scheduled only renews its interval (and repeat and delay) and keeps its
//   accumulated time; unscheduling it and scheduling it again starts it from 0.
// - The scheduler retains every target while it is scheduled, and holds it through each call: a callback may
//   unschedule itself or anything else, schedule new timers or updates (they start with the next frame), or
//   drop the last other reference to its target.
// - Per-frame updates call `target->update(dt)` in order of priority (lower first); an update may unschedule
//   all of its target and schedule its update again within the call, and stays scheduled.
// - A paused target keeps its timers and accumulated time but is not called.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"

namespace engine {

class Scheduler : public Object {
 public:
  static constexpr unsigned kRepeatForever = static_cast<unsigned>(-1);
  // Actions run at this priority, before every other update.
  static constexpr int kPrioritySystem = INT32_MIN;

  Scheduler();
  ~Scheduler() override;

  // Advances every target by dt seconds.
  void tick(float dt);

  // repeat: how many times after the first firing (kRepeatForever for ever); delay: seconds before the first.
  void schedule(Object* target, UpdateSelector selector, float interval, unsigned repeat = kRepeatForever,
                float delay = 0, bool paused = false);
  void scheduleOnce(Object* target, UpdateSelector selector, float delay, bool paused = false);
  void unschedule(Object* target, UpdateSelector selector);  // an absent timer is harmless
  bool isScheduled(Object* target, UpdateSelector selector) const;

  void scheduleUpdate(Object* target, int priority, bool paused = false);
  void unscheduleUpdate(Object* target);

  // Timers and the update of the target.
  void unscheduleAllForTarget(Object* target);
  // Everything but the updates at kPrioritySystem: the actions go on running.
  void unscheduleAll();

  void pauseTarget(Object* target);
  void resumeTarget(Object* target);
  bool isTargetPaused(Object* target) const;

  // Scales the dt that targets see (1 by default).
  void setTimeScale(float scale) { timeScale_ = scale; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  float timeScale_ = 1;
};

}  // namespace engine
