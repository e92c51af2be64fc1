#pragma once
// The unseeded randomness of the engine and the game (particle spread, shakes, the fruits' eyes). Seeded from
// the clock by default; a test seeds it to repeat a run. The game's own seeded streams do not use it.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void seed(uint64_t value);
  // Uniform in [0, 2^31), like lrand48.
  static long lrand48();
  // Uniform in [0, 1).
  static float unit();
  // Uniform in [-1, 1).
  static float signedUnit();
};

}  // namespace engine
