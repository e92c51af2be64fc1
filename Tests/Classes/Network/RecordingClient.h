#pragma once
// Client doubles for the requests: one keeps every message a request sends, one only the client data lists.
// Both leave handler registration to the shared network object, which dispatches the replies as it does in
// the game.

#include <memory>
#include <utility>
#include <vector>

#include "Classes/Network/IClient.h"
#include "Classes/Network/KZNetwork.h"
#include "Libs/Protocol/Message/CSMsgUpdateClientDataReqEx.h"

namespace kz::test {

class RecordingClient : public IClient {
 public:
  void sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) override {
    sent.push_back(std::move(message));
  }
  void registerMessage(int id, engine::Object* target, NetworkSelector handler) override {
    network()->registerMessage(id, target, handler);
  }
  void unregisterMessage(int id, engine::Object* target, NetworkSelector handler) override {
    network()->unregisterMessage(id, target, handler);
  }
  void unregisterMessage(int id, engine::Object* target) override {
    network()->unregisterMessage(id, target);
  }
  void unregisterMessageAllForTarget(engine::Object* target) override {
    network()->unregisterMessageAllForTarget(target);
  }
  void dispatchMessage(Oro::Game::Protocol::IProtoMessage* message) override {
    network()->dispatchMessage(message);
  }

  static KZNetwork* network() { return KZNetwork::sharedKZNetwork(); }

  std::vector<std::unique_ptr<Oro::Game::Protocol::IProtoMessage>> sent;
};

// Keeps the list of each client data update it is given to send, and drops every other message.
class ClientDataRecorder : public RecordingClient {
 public:
  void sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) override {
    using Update = Oro::DiraduvER::Protocol::CSMsgUpdateClientDataReqEx;
    if (!message || message->getId() != Update::kId) return;
    const auto& body = *static_cast<Update::Message*>(message->getMessage());
    lists.emplace_back(body.clientdata().begin(), body.clientdata().end());
  }

  std::vector<std::vector<int>> lists;
};

}  // namespace kz::test
