/*
 * Builds a one-shot delivery on a scheduler callback: `start` registers `onScheduleEnd`, whose
 * first call unregisters it and dispatches the stored message. `running_` pairs registration with
 * removal, so a second `start` or `stop` in a row does nothing.
 */
#include "Classes/Systems/ScheduleMessage.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"

namespace kz {

ScheduleMessage* ScheduleMessage::create(float delay, CCMessage* message) {
  return engine::createAutoreleased<ScheduleMessage>(delay, message);
}

bool ScheduleMessage::init(float delay, CCMessage* message) {
  delay_ = delay;
  message_ = message;
  return true;
}

ScheduleMessage::~ScheduleMessage() { engine::log("ScheduleMessage destroy"); }

void ScheduleMessage::start() {
  if (running_) return;
  running_ = true;
  engine::Director::getInstance()->getScheduler()->schedule(this, &ScheduleMessage::onScheduleEnd, delay_);
}

void ScheduleMessage::stop() {
  if (!running_) return;
  running_ = false;
  engine::Director::getInstance()->getScheduler()->unschedule(this, &ScheduleMessage::onScheduleEnd);
}

void ScheduleMessage::onScheduleEnd(float) {
  engine::log("ScheduleMessage:onEnd");
  // Stopping first clears `running_`, so a receiver of the message may already call `start` again.
  stop();
  if (message_) CCMessageManager::defaultManager()->dispatchMessage(message_);
}

}  // namespace kz
