#pragma once
// The login server's request: the platform token in, the game server's token and address out (bus 65 to the
// login chain). Its client is the login server's network object while that step of the chain runs, the shared
// one otherwise. A request singleton.

#include <string>

#include "Classes/Network/BaseRequest.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class LoginRequest : public BaseRequest {
 public:
  static constexpr int kAuthAckId = 2002;

  static LoginRequest* sharedLoginRequest() { return getRequest<LoginRequest>(); }

  void registerMessage() override;
  void sendAuthtoken(const std::string& token);
  void onAuthAck(Oro::Game::Protocol::IProtoMessage* message);
  // Registered by nothing: removes its own ready-event registration and sends the game login with the shared
  // network object's auth token.
  void onNetworkConnetSuccess(CCMessage* message);

 private:
  friend class BaseRequest;
  LoginRequest() = default;
};

}  // namespace kz
