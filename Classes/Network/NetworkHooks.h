#pragma once
// What the network client asks of the request objects of the game server, which are built on top of it. Each
// provider fills its entries when it starts (at library load, like the models' makers); an entry left empty
// makes the call do nothing or give nothing. One instance for the process, main thread only.

#include <functional>
#include <string>

namespace kz {

struct NetworkHooks {
  static NetworkHooks& shared();

  // The game login with the game server's token (UserRequest::sendLogin), the last step of the login chain.
  std::function<void(const std::string& token)> sendGameLogin;
  // The request objects that stand from the start (TaskRequest), made with the shared network object.
  std::function<void()> makeStandingRequests;
};

}  // namespace kz
