/*
 * Implements the shared bus clean-up by passing the model itself as receiver, and two id-to-text
 * forms that yield the same digits.
 */
#include "Classes/Modles/BaseModle.h"

#include <cstdio>

#include "Libs/Message/CCMessageManager.h"

namespace kz {

void BaseModle::cleanupRegisterMessages() { CCMessageManager::defaultManager()->removeReceiver(this); }

int BaseModle::idToStringKey(int id, char* buffer, size_t size) {
  return std::snprintf(buffer, size, "%d", id);
}

std::string BaseModle::idToStringKey(int id) { return std::to_string(id); }

}  // namespace kz
