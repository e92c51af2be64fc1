#pragma once
// What the network client asks of parts of the game that are built on top of it: the screens it sends the
// player to and the request objects of the game server. Each provider fills its entries when it starts (at
// library load, like the models' makers); an entry left empty makes the call do nothing or give nothing. One
// instance for the process, main thread only.

#include <functional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Scene.h"

namespace kz {

struct NetworkHooks {
  static NetworkHooks& shared();

  using SceneMaker = std::function<engine::Ref<engine::Scene>()>;
  // Made and initialised: the login screen (StartScene), where an error result and the connection dialog's
  // Cancel send the player; the home screen (MainScene) and player creation (CreationScene), where a
  // reconnection's login leads.
  SceneMaker makeLoginScene;
  SceneMaker makeHomeScene;
  SceneMaker makeCreationScene;

  // The game login with the game server's token (UserRequest::sendLogin), the last step of the login chain.
  std::function<void(const std::string& token)> sendGameLogin;
  // The request objects that stand from the start (TaskRequest), made with the shared network object.
  std::function<void()> makeStandingRequests;
};

}  // namespace kz
