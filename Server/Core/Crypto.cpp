/*
 * Wraps OpenSSL's digest, HMAC and PBKDF2 calls and returns their results as hexadecimal text.
 * hashPassword and verifyPassword share derive, so both reach the same hash from the same
 * password, salt and count. The stored text carries the salt and count that verification needs.
 */
#include "Server/Core/Crypto.h"

#include <sstream>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Server/Core/Random.h"

namespace server::crypto {

namespace {

constexpr int kIterations = 60000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::string hex(const unsigned char* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    // The high four bits come first: 0xAF becomes "af".
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

// The salt goes in as its text, not decoded: 16 random bytes are 32 characters here. The result
// has 64 digits.
std::string derive(std::string_view password, const std::string& salt, int iterations) {
  unsigned char out[kHashBytes];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                    iterations, EVP_sha256(), sizeof out, out);
  return hex(out, sizeof out);
}

}  // namespace

std::string sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  return hex(digest, length);
}

std::string hmacSha256Hex(std::string_view key, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
  return hex(digest, length);
}

std::string hashPassword(std::string_view password) {
  const std::string salt = Random::secretHex(kSaltBytes);
  return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + salt + "$" +
         derive(password, salt, kIterations);
}

bool verifyPassword(std::string_view password, const std::string& stored) {
  std::vector<std::string> parts;
  std::istringstream stream(stored);
  for (std::string part; std::getline(stream, part, '$');) parts.push_back(part);
  if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
  // The count is read from the stored text, so hashes made with another kIterations still verify.
  // Text that is no number gives 0 and is refused.
  const int iterations = std::atoi(parts[1].c_str());
  if (iterations < 1) return false;
  return equalTexts(derive(password, parts[2], iterations), parts[3]);
}

bool equalTexts(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads a.size() bytes of both texts, so the sizes must be compared first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server::crypto
