/*
 * Adds handlers to the message bus only where the same registration is not there yet, and takes a
 * whole table of them off again.
 */
#include "Classes/Network/BusRegistrations.h"

namespace kz {

void registerOnce(engine::Object* receiver, unsigned type, engine::Object* sender, MessageSelector handler,
                  engine::Object* handlerObject) {
  auto* bus = CCMessageManager::defaultManager();
  // The lookup and the registration must name the same owner, or the lookup would miss an existing
  // entry.
  engine::Object* owner = handlerObject ? handlerObject : receiver;
  if (!bus->isRegisterReceiver(receiver, type, sender, handler, owner)) {
    bus->registerReceiver(receiver, type, sender, handler, owner);
  }
}

void registerOnce(engine::Object* receiver, engine::Object* handlerObject,
                  std::span<const BusRegistration> registrations) {
  for (const BusRegistration& registration : registrations) {
    registerOnce(receiver, registration.type, nullptr, registration.handler, handlerObject);
  }
}

// Matches by receiver, type and handler alone; the handler object plays no part.
void removeAll(engine::Object* receiver, std::span<const BusRegistration> registrations) {
  for (const BusRegistration& registration : registrations) {
    CCMessageManager::defaultManager()->removeReceiver(receiver, registration.type, registration.handler);
  }
}

}  // namespace kz
