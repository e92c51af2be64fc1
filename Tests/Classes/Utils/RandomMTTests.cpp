// The seeded stream against the published 1998 generator, and the bounds of its index draw.

#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "Classes/Utils/RandomMT.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

engine::Ref<RandomMT> makeRandom() { return engine::Ref<RandomMT>::adopt(new RandomMT()); }

TEST(RandomMT, DefaultSeedGivesThePublishedSequence) {
  auto random = makeRandom();
  EXPECT_EQ(random->generateUInt(), 3510405877u);
  EXPECT_EQ(random->generateUInt(), 4290933890u);
  EXPECT_EQ(random->generateUInt(), 2191955339u);
  for (int i = 4; i < 1000; ++i) random->generateUInt();
  EXPECT_EQ(random->generateUInt(), 1309179303u);  // the 1000th, past the first regeneration

  auto reseeded = makeRandom();
  for (int i = 0; i < 700; ++i) reseeded->generateUInt();
  reseeded->initSeed(RandomMT::kDefaultSeed);
  EXPECT_EQ(reseeded->generateUInt(), 3510405877u);
}

TEST(RandomMT, SeedZeroGivesZerosForEver) {
  auto random = makeRandom();
  random->initSeed(0);
  for (int i = 0; i < 1300; ++i) ASSERT_EQ(random->generateUInt(), 0u) << i;
}

TEST(RandomMT, IndexDrawBounds) {
  auto a = makeRandom();
  auto b = makeRandom();
  // 0 and 1 give 0 and leave the stream where it was.
  EXPECT_EQ(a->generateIndex(1), 0);
  EXPECT_EQ(a->generateIndex(0), 0);
  EXPECT_EQ(a->generateUInt(), b->generateUInt());

  // The real draw is the output times 2^-32: the first output 3510405877 of seed 4357 gives index 5 of 7.
  a->initSeed(RandomMT::kDefaultSeed);
  EXPECT_EQ(a->generateIndex(7), static_cast<int>(3510405877.0 / 4294967296.0 * 7));
  for (int i = 0; i < 5000; ++i) {
    const int index = a->generateIndex(7);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 7);
  }
  const double real = a->generateReal();
  EXPECT_GE(real, 0.0);
  EXPECT_LT(real, 1.0);
}

TEST(RandomMT, NegativeRangeThrowsTheCString) {
  auto random = makeRandom();
  try {
    random->generateIndex(-1);
    FAIL() << "no throw";
  } catch (const char* what) {
    EXPECT_EQ(std::string_view(what), "ArgumentOutOfRangeException");
  }
}

}  // namespace
}  // namespace kz
