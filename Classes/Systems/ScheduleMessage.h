#pragma once
// One bus message delivered once, one delay after `start`, on an engine timer. Counted; its maker keeps it
// until it has fired (the scheduler holds it while it waits).

#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class ScheduleMessage : public engine::Object {
 public:
  static ScheduleMessage* create(float delay, CCMessage* message);
  bool init(float delay, CCMessage* message);
  ~ScheduleMessage() override;

  void start();
  void stop();
  // The timer's end: stops, then delivers the message through the bus.
  void onScheduleEnd(float dt);

 private:
  float delay_ = 0;
  engine::Ref<CCMessage> message_;
  bool running_ = false;
};

}  // namespace kz
