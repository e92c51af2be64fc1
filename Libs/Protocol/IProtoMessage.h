#pragma once

namespace google::protobuf {
class MessageLite;
}

namespace Oro::Game::Protocol {

// The base of every object that the network client sends, receives or queues: the message wrappers, which
// carry a protobuf body under a message id, and the connection's own events. Whoever holds one owns it and
// deletes it through this base.
class IProtoMessage {
 public:
  // The id written into a frame's header and used to route a received message.
  virtual int getId() const = 0;
  // The body, owned by this object; null for the connection's own events.
  virtual google::protobuf::MessageLite* getMessage() = 0;
  virtual ~IProtoMessage() = default;
};

}  // namespace Oro::Game::Protocol
