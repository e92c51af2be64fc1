#pragma once
// Reports the result of a refused match-making request (id 1004, which the ladder's 1065 arrives as) through
// the error check, so that the player sees why. Made and owned by the shared network object, and registered
// on it once.

#include "Engine/Core/Object.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

class ResponseMessageParser : public engine::Object {
 public:
  static constexpr int kWaitMatchRspId = 1004;
  static constexpr int kUseItemRspId = 1038;

  // Registers handleErrorMessage for 1004 on the shared network object.
  void registerMessage();
  void handleErrorMessage(Oro::Game::Protocol::IProtoMessage* message);
};

}  // namespace kz
