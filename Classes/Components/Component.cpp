#include "Classes/Components/Component.h"

#include <algorithm>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"

namespace kz {

Component::Component() = default;

Component::~Component() = default;

bool Component::init() {
  engine::log("Component init");
  scheduler_ = engine::Director::getInstance()->getScheduler();
  return true;
}

engine::Scheduler* Component::getScheduler() const {
  return scheduler_ ? scheduler_.get() : engine::Director::getInstance()->getScheduler();
}

void Component::cleanup() {
  getScheduler()->unscheduleAllForTarget(this);
  cleanupMessages();
}

bool Component::registerMessages() {
  engine::log("Component::registerMessages");
  return true;
}

void Component::cleanupMessages() {
  // Taken out first: removing the last registration may free this component, and nothing of it is read
  // after that.
  std::vector<OwnerRegistration> registrations;
  registrations.swap(ownerRegistrations_);
  auto* bus = CCMessageManager::defaultManager();
  bus->removeReceiver(this);
  for (const OwnerRegistration& registration : registrations) {
    bus->removeReceiver(registration.receiver, registration.type, registration.handler);
  }
}

void Component::cleanupEach(const engine::Dictionary* components) {
  if (!components) return;
  std::vector<engine::Ref<Component>> held;
  for (const engine::Dictionary::Entry& entry : components->entries()) {
    held.emplace_back(static_cast<Component*>(entry.value));
  }
  for (const auto& component : held) component->cleanup();
}

void Component::handleMessage(CCMessage*) { engine::log("Component::handleMessage"); }

bool Component::registerOwnerMessage(unsigned type, MessageSelector handler) {
  if (!CCMessageManager::defaultManager()->registerReceiver(owner_, type, nullptr, handler, this))
    return false;
  ownerRegistrations_.push_back({owner_, type, handler});
  return true;
}

void Component::removeOwnerMessage(unsigned type, MessageSelector handler) {
  auto found = std::find_if(ownerRegistrations_.begin(), ownerRegistrations_.end(), [&](const auto& entry) {
    return entry.type == type && entry.handler == handler;
  });
  if (found == ownerRegistrations_.end()) return;
  const OwnerRegistration registration = *found;
  ownerRegistrations_.erase(found);
  CCMessageManager::defaultManager()->removeReceiver(registration.receiver, registration.type,
                                                     registration.handler);
}

}  // namespace kz
