/*
 * Checks the two modes of Clock and the repeatability and ranges of Random. The stepped clock
 * starts at a fixed instant and is moved by hand, so its times can be compared exactly; the real
 * clock is compared with the system's within a margin. Clock's mode is set through static calls,
 * so each clock test selects its own first.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kMicrosPerHour = 3600 * kMicrosPerSecond;
// 2023-11-14 22:13:20 UTC, and a little.
constexpr int64_t kStartSeconds = 1'700'000'000;
constexpr int64_t kStartMicros = kStartSeconds * kMicrosPerSecond + 250'000;

TEST(Clock, SteppedClockMovesOnlyWhenAdvanced) {
  // Local hours depend on the zone, and tzset makes the C library take up the changed variable.
  setenv("TZ", "UTC0", 1);
  tzset();
  Clock::useSteppedClock(kStartMicros);
  ASSERT_TRUE(Clock::isStepped());
  const int64_t monotonic = Clock::monotonicMicros();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(Clock::monotonicMicros(), monotonic);
  EXPECT_EQ(Clock::wallTime().tv_sec, kStartSeconds);
  EXPECT_EQ(Clock::wallTime().tv_usec, 250'000);
  EXPECT_EQ(Clock::localHour(), 22);

  // The fraction carries: 250,000 + 800,000 microseconds is one second and 50,000 more. Two hours
  // and a second after 22:13:20 is 00:13:21 on the 15th.
  Clock::advance(2 * kMicrosPerHour + 800'000);
  EXPECT_EQ(Clock::monotonicMicros() - monotonic, 2 * kMicrosPerHour + 800'000);
  EXPECT_EQ(Clock::wallSeconds(), kStartSeconds + 2 * 3600 + 1);
  EXPECT_EQ(Clock::wallTime().tv_usec, 50'000);
  EXPECT_EQ(Clock::localHour(), 0);
  EXPECT_EQ(Clock::localTime().tm_mday, 15);

  // A zone east of UTC sees a later hour for the same instant.
  setenv("TZ", "JST-9", 1);
  tzset();
  EXPECT_EQ(Clock::localHour(), 9);
}

TEST(Clock, RealClockFollowsTheSystem) {
  Clock::useRealClock();
  EXPECT_FALSE(Clock::isStepped());
  const int64_t before = Clock::monotonicMicros();
  timeval system{};
  gettimeofday(&system, nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Only a lower bound, because a sleep may last longer than asked.
  EXPECT_GE(Clock::monotonicMicros() - before, 20'000);
  EXPECT_NEAR(static_cast<double>(Clock::wallSeconds()), static_cast<double>(system.tv_sec), 2);
}

TEST(Random, SeedRepeatsAndValuesStayInRange) {
  constexpr int kDraws = 2000;
  Random::seed(12345);
  std::vector<long> first;
  for (int i = 0; i < kDraws; ++i) first.push_back(Random::lrand48());
  Random::seed(12345);
  for (int i = 0; i < kDraws; ++i) ASSERT_EQ(Random::lrand48(), first[i]);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < kDraws; ++i) {
    const long value = Random::lrand48();
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 1L << 31);
    const float unit = Random::unit();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
    const float signedUnit = Random::signedUnit();
    ASSERT_GE(signedUnit, -1.0f);
    ASSERT_LT(signedUnit, 1.0f);
    negative = negative || signedUnit < 0;
    positive = positive || signedUnit > 0;
  }
  // Guards against a signed value that stays within range but on one side of zero.
  EXPECT_TRUE(negative && positive);
}

}  // namespace
}  // namespace engine
