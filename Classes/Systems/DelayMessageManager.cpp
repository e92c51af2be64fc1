/*
 * Counts down a queue of messages each frame and passes the due ones to the message bus. Entries
 * join through `dispatchMessage` and leave by delivery, by id or by `cleanup`; `start` and `stop`
 * affect only the countdown.
 */
#include "Classes/Systems/DelayMessageManager.h"

#include <vector>

#include "Classes/Systems/DelayMessage.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"

namespace kz {

namespace {

constexpr int kUpdatePriority = 0;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

DelayMessageManager* DelayMessageManager::sharedDelayMessageManager() {
  // The lambda runs on the first call only, so a later `stop` holds until somebody calls `start`.
  static DelayMessageManager* manager = [] {
    auto* made = new DelayMessageManager();
    made->start();
    return made;
  }();
  return manager;
}

DelayMessageManager::DelayMessageManager() : queue_(engine::Array::create()) {}

DelayMessageManager::~DelayMessageManager() { engine::log("DelayMessageManager destroy"); }

int DelayMessageManager::dispatchMessage(CCMessage* message, float delay) {
  auto entry = engine::Ref<DelayMessage>::adopt(new DelayMessage(message, delay));
  queue_->addObject(entry);
  return entry->getId();
}

void DelayMessageManager::removeDelayMessageById(int id) {
  for (size_t i = 0; i < queue_->count(); ++i) {
    // The cast relies on `dispatchMessage` being the one place that fills the queue.
    if (static_cast<DelayMessage*>(queue_->objectAtIndex(i))->getId() == id) {
      queue_->removeObjectAtIndex(i);
      return;
    }
  }
}

void DelayMessageManager::start() {
  // Keeps a repeated call from scheduling the update twice.
  if (running_) return;
  scheduler()->scheduleUpdate(this, kUpdatePriority, false);
  running_ = true;
}

void DelayMessageManager::stop() {
  if (!running_) return;
  scheduler()->unscheduleUpdate(this);
  running_ = false;
}

void DelayMessageManager::cleanup() { queue_->removeAllObjects(); }

void DelayMessageManager::update(float dt) {
  // The due list holds its entries, so that handlers may cancel or clear without stopping this frame's
  // deliveries.
  std::vector<engine::Ref<DelayMessage>> due;
  // Nothing is delivered inside this loop, since a handler may change the queue being walked.
  for (engine::Object* entry : *queue_) {
    auto* waiting = static_cast<DelayMessage*>(entry);
    // A delay of 0.05 with frames of 0.02 leaves 0.03, then 0.01, and is due on the third frame.
    if (waiting->age(dt)) due.emplace_back(waiting);
  }
  for (const auto& entry : due) {
    if (CCMessage* message = entry->getMessage())
      CCMessageManager::defaultManager()->dispatchMessage(message);
  }
  for (const auto& entry : due) queue_->removeObject(entry);
}

}  // namespace kz
