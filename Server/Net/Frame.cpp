/*
 * Converts between frames and raw bytes by shifting, so the little-endian layout holds on any
 * host; Connection reads its headers here and sends what encode returns.
 */
#include "Server/Net/Frame.h"

#include <google/protobuf/message_lite.h>

namespace server::frame {

namespace {

int32_t readInt(const char* bytes) {
  uint32_t value = 0;
  // The unsigned cast keeps a byte above 127 from being sign-extended. The hex bytes 10 02 00 00
  // give 528.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return static_cast<int32_t>(value);
}

void writeInt(std::string& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

}  // namespace

Header readHeader(const char* bytes) { return {readInt(bytes), readInt(bytes + 4)}; }

std::string encode(int32_t id, std::string_view body) {
  // A body of 4088 bytes makes a full frame of 4096; one of 4089 gives the empty string.
  if (body.size() > static_cast<size_t>(kMaxBody)) return {};
  std::string out;
  out.reserve(kHeaderSize + body.size());
  writeInt(out, static_cast<int32_t>(body.size()) + kHeaderSize);
  writeInt(out, id);
  out.append(body);
  return out;
}

std::string encode(int32_t id, const google::protobuf::MessageLite& body) {
  std::string serialised;
  body.SerializePartialToString(&serialised);
  return encode(id, serialised);
}

}  // namespace server::frame
