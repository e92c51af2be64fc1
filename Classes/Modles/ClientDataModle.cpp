#include "Classes/Modles/ClientDataModle.h"

#include "Classes/Network/UserRequest.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

// Slots 0 to 10: the board tutorial at its first lesson, sound and music on, everything else off.
const std::vector<int> kDefaults = {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};

}  // namespace

int ClientDataModle::getDataValue(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= values_.size()) return 0;
  return values_[index];
}

void ClientDataModle::changeClientData(int index, int value) {
  if (!ENGINE_ASSERT(index >= 0, "ClientDataModle::changeClientData index must not be negative")) return;
  if (values_.size() <= static_cast<size_t>(index)) values_.resize(index + 1, 0);
  if (values_[index] == value) return;
  values_[index] = value;
  updateClientData();
}

void ClientDataModle::updateClientData() { UserRequest::sharedUserRequest()->sendUpdateClientData(values_); }

void ClientDataModle::initClientData() {
  values_ = kDefaults;
  updateClientData();
}

}  // namespace kz
