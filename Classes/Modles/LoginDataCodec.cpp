#include "Classes/Modles/LoginDataCodec.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Utils/AES.h"
#include "Classes/Utils/CCCrypto.h"

namespace kz {

namespace {

// Fixed by the stored format.
constexpr char kVector[] = "qmtzsvnyrhopwegx";
constexpr size_t kBase64LineLength = 72;

const uint8_t* bytes(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// Null when the key is refused.
std::unique_ptr<cryptowrap::AES> keyed(const std::string& key) {
  auto aes = std::make_unique<cryptowrap::AES>();
  if (!aes->init(bytes(key), key.size(), reinterpret_cast<const uint8_t*>(kVector))) return nullptr;
  return aes;
}

// The encoding's characters with its line feeds, and the terminating zero.
size_t base64Capacity(size_t n) {
  const size_t characters = (n + 2) / 3 * 4;
  return characters + characters / kBase64LineLength + 1 + 1;
}

}  // namespace

std::optional<std::string> LoginDataCodec::encode(const std::string& text, const std::string& key) {
  std::unique_ptr<cryptowrap::AES> aes = keyed(key);
  if (!aes) return std::nullopt;
  const int plainLength = static_cast<int>(text.size());
  std::vector<uint8_t> cipher(cryptowrap::AES::getCipherLen(plainLength));
  const int cipherLength = aes->encrypt(bytes(text), plainLength, cipher.data());
  std::vector<char> encoded(base64Capacity(cipherLength));
  const int encodedLength =
      CCCrypto::encodeBase64(cipher.data(), cipherLength, encoded.data(), static_cast<int>(encoded.size()));
  return std::string(encoded.data(), encodedLength);
}

std::optional<std::string> LoginDataCodec::decode(const std::string& text, const std::string& key) {
  std::unique_ptr<cryptowrap::AES> aes = keyed(key);
  if (!aes) return std::nullopt;
  // Base64 gives three bytes for every four characters, and the plain text is never longer than the cipher.
  const size_t capacity = text.size() / 4 * 3 + 3 + 1;
  std::vector<uint8_t> cipher(capacity);
  const int cipherLength = CCCrypto::decodeBase64(text.c_str(), cipher.data(), static_cast<int>(capacity));
  std::vector<uint8_t> plain(capacity);
  const int plainLength = aes->decrypt(cipher.data(), cipherLength, plain.data());
  if (plainLength < 1) return std::string();
  return std::string(reinterpret_cast<const char*>(plain.data()), plainLength);
}

}  // namespace kz
