#pragma once
// What a connection tells its owner about itself, queued among the received messages in arrival order. They
// have no body and never cross the wire.

#include "Libs/Protocol/IProtoMessage.h"

namespace Oro::Game::Protocol {

// The socket is connected.
class CCMSGConnectionReady final : public IProtoMessage {
 public:
  static constexpr int kId = 90001;
  int getId() const override { return kId; }
  google::protobuf::MessageLite* getMessage() override { return nullptr; }
};

// An established connection broke: 0 when the peer closed it, the system's error number for a failed receive
// or send, -1 for a broken frame, an exception condition or a failed wait.
class CCMSGConnectionBreak final : public IProtoMessage {
 public:
  static constexpr int kId = 90002;
  explicit CCMSGConnectionBreak(int code) : code_(code) {}
  int getId() const override { return kId; }
  google::protobuf::MessageLite* getMessage() override { return nullptr; }
  int getErrorCode() const { return code_; }

 private:
  int code_;
};

// A connect attempt failed.
class CCMSGConnectionFailure final : public IProtoMessage {
 public:
  static constexpr int kId = 90003;
  int getId() const override { return kId; }
  google::protobuf::MessageLite* getMessage() override { return nullptr; }
};

}  // namespace Oro::Game::Protocol
