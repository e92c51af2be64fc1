#pragma once
// Delivers bus messages once their delay has run out, counted in frame time: a tile's timed state ends, an
// effect plays its next stage, a screen asks for its next page. The sender may cancel a message with the id
// it was given. A singleton, made and started on first use and never freed; screens that use it clear it
// around their lifetime (`cleanup` then `start` on entering, `stop` then `cleanup` on leaving), so nothing
// is delivered to a screen that has gone.
//
// - Messages due in the same frame are delivered in the order in which they were queued.
// - A delay of 0 or less is delivered on the next frame, never inside `dispatchMessage`.
// - A message queued by a handler during delivery starts ageing on the next frame; cancelling or clearing
//   during delivery does not stop the messages already due in that frame.

#include "Engine/Core/Array.h"
#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class DelayMessageManager : public engine::Object {
 public:
  static DelayMessageManager* sharedDelayMessageManager();
  ~DelayMessageManager() override;

  // Queues the message (retained) for `delay` seconds and returns the id that cancels it.
  int dispatchMessage(CCMessage* message, float delay);
  // Drops the queued message with that id; an id that is not queued does nothing.
  void removeDelayMessageById(int id);
  // Schedules the per-frame countdown, unless it runs.
  void start();
  // Unschedules it; queued messages stay and do not age.
  void stop();
  // Drops every queued message undelivered.
  void cleanup();
  bool isRunning() const { return running_; }
  size_t getPendingCount() const { return queue_->count(); }

  void update(float dt) override;

 private:
  DelayMessageManager();

  engine::Ref<engine::Array> queue_;
  bool running_ = false;
};

}  // namespace kz
