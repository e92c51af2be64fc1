#pragma once
// What a request object needs of the server it talks to: sending, and handlers by message id for the replies.
// The network object (KZNetwork) implements it; a request holds its client through this interface, not owned,
// so that it can be given another one.

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

// A reply handler: a member function of a counted class taking the received message. The message belongs to
// the network object and is deleted after the dispatch; a handler copies what it keeps.
using NetworkSelector = engine::Selector<Oro::Game::Protocol::IProtoMessage*>;

class IClient {
 public:
  // The client owns the message from then on.
  virtual void sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) = 0;
  // Adds a handler for the id; the target is retained while the handler is registered.
  virtual void registerMessage(int id, engine::Object* target, NetworkSelector handler) = 0;
  virtual void unregisterMessage(int id, engine::Object* target, NetworkSelector handler) = 0;
  virtual void unregisterMessage(int id, engine::Object* target) = 0;
  virtual void unregisterMessageAllForTarget(engine::Object* target) = 0;
  // Calls the handlers registered for the message's id, the last registered first.
  virtual void dispatchMessage(Oro::Game::Protocol::IProtoMessage* message) = 0;

 protected:
  ~IClient() = default;
};

}  // namespace kz
