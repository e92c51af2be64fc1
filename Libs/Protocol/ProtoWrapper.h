#pragma once

#include <google/protobuf/message_lite.h>

#include "Libs/Protocol/IProtoMessage.h"

// Defines the wrapper class `Wrapper`, which carries one `Body` by value under the message id `Id`. The build
// expands it once per row of the id table (Libs/Protocol/MessageIds.table), in a header named after the
// wrapper. A sender copies a filled body into a new wrapper; the factory makes one with an empty body.
#define POMUPIKU_PROTO_WRAPPER(Wrapper, Body, Id)                             \
  class Wrapper final : public ::Oro::Game::Protocol::IProtoMessage {         \
   public:                                                                    \
    using Message = Body;                                                     \
    static constexpr int kId = Id;                                            \
                                                                              \
    Wrapper() = default;                                                      \
    explicit Wrapper(const Message& body) { body_.CopyFrom(body); }           \
                                                                              \
    int getId() const override { return kId; }                                \
    ::google::protobuf::MessageLite* getMessage() override { return &body_; } \
                                                                              \
   private:                                                                   \
    Message body_;                                                            \
  }
