#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace google::protobuf {
class MessageLite;
}

namespace server {

// The wire frame of every port: a little-endian int32 total length (header included, 8 to 4096), a
// little-endian int32 message id, and the protobuf body.
namespace frame {

inline constexpr int kHeaderSize = 8;
inline constexpr int kMaxSize = 4096;
inline constexpr int kMaxBody = kMaxSize - kHeaderSize;

struct Header {
  int32_t length = 0;
  int32_t id = 0;
  bool valid() const { return length >= kHeaderSize && length <= kMaxSize; }
  int bodySize() const { return length - kHeaderSize; }
};

Header readHeader(const char* bytes);
// The whole frame for a body that is already serialised; empty when the body is too large for a frame.
std::string encode(int32_t id, std::string_view body);
// Serialises the body; empty when it does not fit (a message the protocol never needs).
std::string encode(int32_t id, const google::protobuf::MessageLite& body);

}  // namespace frame
}  // namespace server
