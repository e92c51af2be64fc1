/*
 * Draws secrets from OpenSSL on each call, while game draws advance one generator that the
 * constructor seeds.
 */
#include "Server/Core/Random.h"

#include <stdexcept>
#include <vector>

#include <openssl/rand.h>

namespace server {

Random::Random() {
  uint32_t seed = 0;
  // Game draws can do with random_device when OpenSSL fails; secretHex has no such fallback and
  // throws.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) != 1) seed = std::random_device{}();
  generator_.seed(seed);
}

std::string Random::secretHex(size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) {
    throw std::runtime_error("the system's random source failed");
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes * 2);
  for (unsigned char byte : raw) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

int32_t Random::battleSeed() { return std::uniform_int_distribution<int32_t>(1, INT32_MAX)(generator_); }

// Both ends can be drawn; low must not exceed high.
int Random::uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }

}  // namespace server
