#pragma once
// One word from the soak's seed, a number (a battle, a block, a message or a tap) and a purpose, so that each
// numbered stream stands alone: the same three give the same word in every run and every soak.

#include <array>
#include <cstdint>
#include <random>

namespace kz::test {

inline uint64_t mix(uint64_t seed, int number, uint64_t purpose = 0) {
  std::seed_seq words{uint32_t(seed), uint32_t(seed >> 32), uint32_t(number), uint32_t(purpose)};
  std::array<uint32_t, 2> out{};
  words.generate(out.begin(), out.end());
  return uint64_t(out[0]) << 32 | out[1];
}

}  // namespace kz::test
