/*
 * Draws every number from one 64-bit Mersenne Twister behind a mutex, so threads share a single
 * sequence. After seed, the same order of calls repeats the same numbers.
 */
#include "Engine/Core/Random.h"

#include <mutex>
#include <random>

#include "Engine/Core/Clock.h"

namespace engine {

namespace {

constexpr int kResultBits = 31;  // lrand48's range: [0, 2^31)
constexpr int kFloatBits = 24;   // a float's mantissa: every value of unit() is exact

struct Generator {
  std::mutex mutex;
  std::mt19937_64 engine{static_cast<uint64_t>(Clock::monotonicMicros() ^ Clock::wallTime().tv_usec)};
};

Generator& generator() {
  static Generator instance;
  return instance;
}

uint64_t nextBits(int bits) {
  Generator& random = generator();
  std::lock_guard lock(random.mutex);
  // Keeps the highest bits; a count of 0 would shift by the full width, which is undefined.
  return random.engine() >> (64 - bits);
}

}  // namespace

void Random::seed(uint64_t value) {
  Generator& random = generator();
  std::lock_guard lock(random.mutex);
  random.engine.seed(value);
}

long Random::lrand48() { return static_cast<long>(nextBits(kResultBits)); }

float Random::unit() {
  // The largest draw, 2^24 - 1, gives 1 - 2^-24, so 1 is never reached.
  return static_cast<float>(nextBits(kFloatBits)) / static_cast<float>(1 << kFloatBits);
}

float Random::signedUnit() { return unit() * 2 - 1; }

}  // namespace engine
