#pragma once
// A client that talks to no server: the same handler table as the network object, with sends that are only
// logged. Nothing asks for it, so the accessor's instance is never made in the game; it lives, once made, as
// long as the process.

#include <memory>

#include "Classes/Network/IClient.h"
#include "Classes/Network/MessageHandlerTable.h"
#include "Engine/Core/Object.h"

namespace kz {

class KZLocal : public engine::Object, public IClient {
 public:
  static KZLocal* sharedKZLocal();

  // Logs the id; the message goes nowhere.
  void sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) override;
  void registerMessage(int id, engine::Object* target, NetworkSelector handler) override;
  void unregisterMessage(int id, engine::Object* target, NetworkSelector handler) override;
  void unregisterMessage(int id, engine::Object* target) override;
  void unregisterMessageAllForTarget(engine::Object* target) override;
  void dispatchMessage(Oro::Game::Protocol::IProtoMessage* message) override;

 private:
  KZLocal() = default;

  MessageHandlerTable handlers_;
};

}  // namespace kz
