#pragma once
// The request object of invitation codes: entering another player's code, and the player's own code that the
// server sends. Entering a code is answered on the bus with its rewards, which the invitation popup applies.
//
// A singleton made after the game login (BaseRequest::getRequest) and kept for the process.

#include <string>

#include "Classes/Network/BaseRequest.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

class InviteRequest : public BaseRequest {
 public:
  static InviteRequest* getInstance();
  void registerMessage() override;

  void sendInviteCode(const std::string& code);

  void onInviteCodeRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onSelfInviteCode(Oro::Game::Protocol::IProtoMessage* message);
};

}  // namespace kz
