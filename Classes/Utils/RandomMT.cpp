/*
 * Produces a repeatable stream of 32-bit numbers from a 624-word state. Draws read the words in
 * turn and scramble each one's bits; when all are used, the whole state is renewed in place.
 */
#include "Classes/Utils/RandomMT.h"

namespace kz {

namespace {

constexpr uint32_t kSeedMultiplier = 69069;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7fffffffu;
constexpr std::array<uint32_t, 2> kTwist = {0, 0x9908b0dfu};
constexpr uint32_t kTemperB = 0x9d2c5680u;
constexpr uint32_t kTemperC = 0xefc60000u;
constexpr double kToUnit = 0x1p-32;

}  // namespace

RandomMT::RandomMT() { initSeed(kDefaultSeed); }

void RandomMT::initSeed(uint32_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kStateSize; ++i) state_[i] = state_[i - 1] * kSeedMultiplier;
  // Marks the state as used up, so the first draw after seeding renews it.
  index_ = kStateSize;
}

void RandomMT::regenerate() {
  for (int k = 0; k < kStateSize; ++k) {
    const uint32_t y = (state_[k] & kUpperMask) | (state_[(k + 1) % kStateSize] & kLowerMask);
    state_[k] = state_[(k + kShift) % kStateSize] ^ (y >> 1) ^ kTwist[y & 1];
  }
  index_ = 0;
}

uint32_t RandomMT::generateUInt() {
  if (index_ >= kStateSize) regenerate();
  uint32_t y = state_[index_++];
  y ^= y >> 11;
  y ^= (y << 7) & kTemperB;
  y ^= (y << 15) & kTemperC;
  y ^= y >> 18;
  return y;
}

double RandomMT::generateReal() { return generateUInt() * kToUnit; }

int RandomMT::generateIndex(int n) {
  if (n < 0) throw "ArgumentOutOfRangeException";
  if (n < 2) return 0;
  // The real draw stays below 1, so the result stays below n: 0.75 with n = 5 gives 3.
  return static_cast<int>(generateReal() * n);
}

}  // namespace kz
