#pragma once
// The stored form of the login data: AES in CBC mode keyed with the device id and a fixed vector, then Base64
// with a line feed after every 72 characters and one at the end. That is the format already on the devices,
// so it stays. Both directions size their buffers by the input. Static functions only.

#include <optional>
#include <string>

namespace kz {

class LoginDataCodec {
 public:
  // Nothing when the key is no AES key (16, 24 or 32 bytes).
  static std::optional<std::string> encode(const std::string& text, const std::string& key);
  // Nothing when the key is no AES key; the empty text when the data do not decrypt to anything.
  static std::optional<std::string> decode(const std::string& text, const std::string& key);
};

}  // namespace kz
