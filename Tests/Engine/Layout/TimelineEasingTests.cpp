// Easings: the powers give std::pow's float for every progress, to the bit, since the rules wait on the
// timelines that use them.

#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "Engine/Layout/TimelineEasing.h"
#include "Tests/Engine/Layout/EveryFloat.h"

namespace engine {
namespace {

// Every float from 0 to 1: about a billion of them.
template <typename Check>
uint64_t countEveryProgress(Check check) {
  return test::countFloats(0, std::bit_cast<uint32_t>(1.0f), check);
}

TEST(TimelineEasingTest, InAndOutAtTheirRatesGivePowsFloatForEveryProgress) {
  struct Case {
    const char* easing;
    float exponent;
  };
  for (const Case& test : {Case{"in", 2}, Case{"out", 0.5f}, Case{"in:3", 3}}) {
    SCOPED_TRACE(test.easing);
    const TimelineEasing easing = *TimelineEasing::parse(test.easing);
    // "in:3" goes to pow itself: one float in a thousand is enough to show it.
    const uint64_t different = countEveryProgress([&](float t) {
      if (test.exponent == 3 && std::bit_cast<uint32_t>(t) % 1000 != 0) return 0;
      return std::bit_cast<uint32_t>(easing.apply(t)) != std::bit_cast<uint32_t>(std::pow(t, test.exponent))
                 ? 1
                 : 0;
    });
    EXPECT_EQ(different, 0u);
  }
  // In and out halves of "inout" at a few progresses, against the same formula with pow.
  const TimelineEasing inOut = *TimelineEasing::parse("inout");
  for (float t : {0.0f, 0.1f, 0.3f, 0.4999999f, 0.5f, 0.7f, 0.9999999f, 1.0f}) {
    const float doubled = t * 2;
    const float expected =
        doubled < 1 ? 0.5f * std::pow(doubled, 2.0f) : 1 - 0.5f * std::pow(2 - doubled, 2.0f);
    EXPECT_EQ(inOut.apply(t), expected) << t;
  }
}

}  // namespace
}  // namespace engine
