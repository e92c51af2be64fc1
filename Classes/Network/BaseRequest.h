#pragma once
// The base of every request object: a singleton that builds protocol messages, sends them through its client
// and registers its reply handlers there. A request is made by `getRequest<T>()` on first use (construct,
// `init`, the shared network object as client, `registerMessage`) and kept for the life of the process; it is
// rebound to another client with `setClient`, which first makes the old client forget its handlers.

#include <memory>

#include "Classes/Network/IClient.h"
#include "Engine/Core/Object.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

class BaseRequest : public engine::Object {
 public:
  virtual bool init() { return true; }
  // Registers the request's reply handlers on its client; the base has none.
  virtual void registerMessage() {}
  // The client forgets every handler of this request.
  virtual void cleanupMessage();

  IClient* getClient() const { return client_; }
  void setClient(IClient* client);

  // The request singleton of a class, made on first use with the shared network object as its client.
  template <typename T>
  static T* getRequest() {
    static T* request = [] {
      auto* made = new T();
      made->init();
      made->setClient(sharedClient());
      return made;
    }();
    return request;
  }

  // The body of a received message, as the reply's protocol class.
  template <typename Body>
  static Body& bodyOf(Oro::Game::Protocol::IProtoMessage* message) {
    return *static_cast<Body*>(message->getMessage());
  }

 protected:
  // Wraps a filled body in its message (the wrapper class, which gives the id) and sends it.
  template <typename Wrapper>
  void send(const typename Wrapper::Message& body) {
    if (client_) client_->sendMessage(std::make_unique<Wrapper>(body));
  }

 private:
  static IClient* sharedClient();

  IClient* client_ = nullptr;  // not owned
};

}  // namespace kz
