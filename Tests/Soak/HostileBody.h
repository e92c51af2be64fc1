#pragma once
// Writes well-formed protobuf bodies with hostile values for the message soak, from a message's shape
// (MessageSchema): every required field present, each optional one present or left out, repeated fields
// empty, single or as long as the frame allows, integers at their extremes, negative, huge or just outside
// the game's tables, texts empty, overlong, in broken UTF-8 or carrying format directives, floats not a
// number or infinite, nested messages the same way down to a depth. The bytes depend only on the stream they
// are drawn from.

#include <cstdint>
#include <random>
#include <string>

#include "Tests/Soak/MessageSchema.h"

namespace kz::test {

class HostileBody {
 public:
  // The largest body a frame carries.
  static constexpr size_t kMaxBytes = 4088;

  explicit HostileBody(const MessageSchema& schema) : schema_(schema) {}

  // A body of the message that fits in a frame.
  std::string write(const MessageSchema::Message& message, std::mt19937_64& random) const;

 private:
  // A body whose repeated fields hold up to `longest` elements.
  std::string body(const MessageSchema::Message& message, std::mt19937_64& random, int depth,
                   int longest) const;
  void field(std::string& out, const MessageSchema::Field& field, std::mt19937_64& random, int depth,
             int longest) const;
  uint64_t integer(const MessageSchema::Field& field, std::mt19937_64& random) const;

  const MessageSchema& schema_;
};

}  // namespace kz::test
