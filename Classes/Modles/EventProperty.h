#pragma once
// The running event as the server described it: its texts and times, the player's progress, the rewards and
// which of them were claimed. A counted object held by the event model.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Array.h"
#include "Engine/Core/Object.h"

namespace kz {

class EventProperty : public engine::Object {
 public:
  static EventProperty* create() { return engine::createAutoreleased<EventProperty>(); }
  bool init() { return true; }

  bool isGetedRewared(int rewardId) const;
  void setGetedRewared(int rewardId) { claimed.push_back(rewardId); }
  // The progress has reached n.
  bool canGetReward(int64_t n) const { return progress >= n; }

  int eventId = 0;
  std::string name;
  std::string desc;
  int startTime = 0;
  int endTime = 0;
  int64_t progress = 0;
  std::vector<int> claimed;
  int rewardType = 0;
  // Dictionaries "Id", "Type", "Value", "Number", "Condition" made by the network client.
  engine::Ref<engine::Array> rewards;
};

}  // namespace kz
