#pragma once
// One seeded random stream: the 1998 reference Mersenne Twister, seeded by repeated multiplication with
// 69069. Two devices that seed alike and draw alike get the same numbers, which is what keeps the boards of a
// networked battle equal. Counted; the random systems own theirs.

#include <array>
#include <cstdint>

#include "Engine/Core/Object.h"

namespace kz {

class RandomMT : public engine::Object {
 public:
  static constexpr uint32_t kDefaultSeed = 4357;

  RandomMT();

  // Restarts the stream from the seed. Seed 0 gives zeros for ever.
  void initSeed(uint32_t seed);
  uint32_t generateUInt();
  // In [0, 1): the next output times 2^-32.
  double generateReal();
  // In [0, n): the real draw times n, truncated. 0 or 1 gives 0 without drawing; a negative n throws the C
  // string "ArgumentOutOfRangeException" (callers pass list sizes).
  int generateIndex(int n);

 private:
  static constexpr int kStateSize = 624;
  static constexpr int kShift = 397;

  void regenerate();

  std::array<uint32_t, kStateSize> state_{};
  uint16_t index_ = kStateSize;
};

}  // namespace kz
