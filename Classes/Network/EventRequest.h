#pragma once
// The request object of the current event: asking for it with its reward steps, and claiming a step's reward.
// The answers fill the event model and are announced on the bus for the main menu and the event screen.
//
// A singleton made on first use (BaseRequest::getRequest) and kept for the process.

#include <cstdint>

#include "Classes/Network/BaseRequest.h"
#include "Engine/Core/Dictionary.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

// One reward step of an event from its two packed words: a new autoreleased dictionary of boxed integers
// "Id", "Condition", "Type", "Number" and, for a skill book (kind 3), "Value".
engine::Dictionary* parseRewardInfo(int32_t data1, int32_t data2);

class EventRequest : public BaseRequest {
 public:
  static EventRequest* sharedEventRequest();
  void registerMessage() override;

  void sendGetEventData();
  void sendGetEventReward(int eventId, int rewardId);

  void onGetEventData(Oro::Game::Protocol::IProtoMessage* message);
  void onGetEventReward(Oro::Game::Protocol::IProtoMessage* message);
};

}  // namespace kz
