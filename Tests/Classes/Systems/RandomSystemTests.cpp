// The two sides' random systems: fresh streams, clock seeding and independence.

#include <cstdint>

#include <gtest/gtest.h>

#include "Classes/Systems/RandomSystem.h"
#include "Engine/Core/Clock.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

// Each side's random system holds numbered streams and a list of recorded seeds, and these tests
// check both against a stepped clock. A stream's seed cannot be read back, so a test draws a
// number and compares it with what a new generator gives for the expected seed. Drawing moves the
// stream on, so the order of draws matters.
constexpr int64_t kMicros = 1000000;
constexpr uint32_t kT = 1700000000;

uint32_t firstOutput(uint32_t seed) {
  auto random = engine::Ref<RandomMT>::adopt(new RandomMT());
  random->initSeed(seed);
  return random->generateUInt();
}

TEST(RandomSystem, FreshSystemsHoldDefaultStreamsAndZeroSeeds) {
  RandomSystem* system = RandomSystem::sharedRandomSystem();
  EXPECT_EQ(system, RandomSystem::sharedRandomSystem());
  EXPECT_NE(system, RandomSystem::sharedAIRandomSystem());
  for (const auto& random : system->randoms) EXPECT_EQ(random->generateUInt(), firstOutput(4357));
  for (uint32_t seed : system->seeds) EXPECT_EQ(seed, 0u);
}

TEST(RandomSystem, ClockSeedingSkipsSlotsFourAndSeven) {
  // The clock takes microseconds: 1700000000.25 seconds seeds as 1700000000.
  engine::Clock::useSteppedClock(int64_t{kT} * kMicros + 250000);  // a fraction of a second is not used
  RandomSystem* system = RandomSystem::sharedRandomSystem();
  system->randoms[4]->generateUInt();  // slot 4 and 7 go on from where they were
  system->randoms[7]->initSeed(99);
  system->randoms[7]->generateUInt();
  RandomSystem::setupLocalRandomSystemSeed();

  // The first two recorded seeds are equal; from index 2 on each is the time plus its index.
  const uint32_t expectedSeeds[] = {kT, kT, kT + 2, kT + 3, kT + 4, kT + 5, kT + 6, kT + 7};
  for (int i = 0; i < RandomSystem::kSeedCount; ++i) EXPECT_EQ(system->seeds[i], expectedSeeds[i]) << i;

  // Pairs of slot and starting seed, in seeding order. The recorded list does not always match:
  // slot 6 starts from kT + 1 while seeds[1] is kT, and slot 9 from kT + 17 while seeds[7] is kT +
  // 7.
  const std::pair<int, uint32_t> expectedSlots[] = {{5, kT},     {6, kT + 1}, {0, kT + 2}, {1, kT + 3},
                                                    {2, kT + 4}, {3, kT + 5}, {8, kT + 6}, {9, kT + 17}};
  for (const auto& [slot, seed] : expectedSlots)
    EXPECT_EQ(system->randoms[slot]->generateUInt(), firstOutput(seed));

  // Slots 4 and 7 have each given one number already, so an untouched stream must now give its
  // second; a reseeded one would start over.
  auto second = [](uint32_t seed) {
    auto random = engine::Ref<RandomMT>::adopt(new RandomMT());
    random->initSeed(seed);
    random->generateUInt();
    return random->generateUInt();
  };
  EXPECT_EQ(system->randoms[4]->generateUInt(), second(4357));
  EXPECT_EQ(system->randoms[7]->generateUInt(), second(99));

  // The computer's side was not touched.
  for (uint32_t seed : RandomSystem::sharedAIRandomSystem()->seeds) EXPECT_EQ(seed, 0u);
  engine::Clock::useRealClock();
}

TEST(RandomSystem, SidesAreIndependent) {
  engine::Clock::useSteppedClock(int64_t{kT} * kMicros);
  RandomSystem::setupAIRandomSystemSeed();
  RandomSystem* ai = RandomSystem::sharedAIRandomSystem();
  EXPECT_EQ(ai->seeds[0], kT);
  // Were slot 9 shared between the sides, these ten draws would move the computer's stream past
  // its first number.
  for (int i = 0; i < 10; ++i) RandomSystem::sharedRandomSystem()->randoms[9]->generateUInt();
  EXPECT_EQ(ai->randoms[9]->generateUInt(), firstOutput(kT + 17));
  EXPECT_EQ(RandomSystem::sharedRandomSystem()->seeds[0], 0u);
  engine::Clock::useRealClock();
}

}  // namespace
}  // namespace kz
