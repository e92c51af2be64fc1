#pragma once
// Registrations on the bus that the network client makes once however often its code runs again (a chain
// restarted, systems registered twice): the bus refuses a second identical registration with an assertion,
// so these look first.

#include <span>

#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

struct BusRegistration {
  unsigned type;
  MessageSelector handler;
};

// Registers the handler unless exactly that registration exists (a null handler object: the receiver).
void registerOnce(engine::Object* receiver, unsigned type, engine::Object* sender, MessageSelector handler,
                  engine::Object* handlerObject = nullptr);
// Each of the table's handlers for its type, from any sender.
void registerOnce(engine::Object* receiver, engine::Object* handlerObject,
                  std::span<const BusRegistration> registrations);
void removeAll(engine::Object* receiver, std::span<const BusRegistration> registrations);

}  // namespace kz
