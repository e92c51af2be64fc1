#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace server {

// The servers' randomness: secrets (tokens, salts, invitation codes) from the system's cryptographic source,
// and game draws (battle seeds, offered tasks, robot cards) from a generator seeded once from that source.
// Owned by the application and used on its one game thread.
class Random {
 public:
  Random();
  // Lowercase hexadecimal text of `bytes` random bytes from the cryptographic source.
  static std::string secretHex(size_t bytes);
  // A seed for a battle's random streams: any 31-bit value but 0, which would give a stream of zeros.
  int32_t battleSeed();
  // A uniform integer in [low, high].
  int uniform(int low, int high);

 private:
  std::mt19937 generator_;
};

}  // namespace server
