#pragma once

// Byte strings written as the protocol's examples write them, and parsing them into a message.

#include <initializer_list>
#include <string>

#include <google/protobuf/message_lite.h>

#include "Libs/Protocol/IProtoMessage.h"

inline std::string bytes(std::initializer_list<int> values) {
  std::string result;
  for (int value : values) result.push_back(static_cast<char>(value));
  return result;
}

// The whole-body parse that the network client applies to every received body.
inline bool parseBody(Oro::Game::Protocol::IProtoMessage& message, const std::string& body) {
  return message.getMessage()->ParseFromArray(body.data(), static_cast<int>(body.size()));
}
