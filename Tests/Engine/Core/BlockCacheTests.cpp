// The memory that counted objects are made in: a block given back goes to the next taker of its size and
// only of its size, the cache keeps no more than its bound, and objects may cross threads.

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/BlockCache.h"
#include "Engine/Core/Object.h"

namespace engine {
namespace {

TEST(BlockCache, GivenBlocksGoToTheNextTakerOfTheirSizeNewestFirst) {
  BlockCache cache;
  void* first = cache.take(100);
  void* second = cache.take(100);
  void* other = cache.take(300);
  EXPECT_NE(first, second);
  cache.give(first, 100);
  cache.give(second, 100);
  EXPECT_EQ(cache.kept(100), 2u);
  // A size that rounds to the same grain shares the blocks; another size does not.
  EXPECT_EQ(cache.kept(97), 2u);
  EXPECT_EQ(cache.kept(300), 0u);
  EXPECT_EQ(cache.take(97), second);
  EXPECT_EQ(cache.take(100), first);
  void* third = cache.take(100);  // none kept: a new block
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  for (void* block : {first, second, third}) cache.give(block, 100);
  cache.give(other, 300);
  EXPECT_EQ(cache.kept(100), 3u);
  EXPECT_EQ(cache.kept(300), 1u);
  cache.release();
  EXPECT_EQ(cache.kept(100), 0u);
  EXPECT_EQ(cache.kept(300), 0u);
}

TEST(BlockCache, LargeBlocksNullAndBlocksPastTheBoundGoToTheHeap) {
  BlockCache cache;
  void* large = cache.take(BlockCache::kLargest + 1);
  cache.give(large, BlockCache::kLargest + 1);
  EXPECT_EQ(cache.kept(BlockCache::kLargest + 1), 0u);
  cache.give(nullptr, 64);
  EXPECT_EQ(cache.kept(64), 0u);

  std::vector<void*> blocks;
  for (std::uint32_t n = 0; n <= BlockCache::kKeptPerSize; ++n) blocks.push_back(cache.take(32));
  for (void* block : blocks) cache.give(block, 32);
  EXPECT_EQ(cache.kept(32), BlockCache::kKeptPerSize);
  // Every kept block is whole: written over, it still links the others back.
  for (std::uint32_t n = 0; n < BlockCache::kKeptPerSize; ++n) blocks[n] = cache.take(32);
  EXPECT_EQ(cache.kept(32), 0u);
  for (std::uint32_t n = 0; n < BlockCache::kKeptPerSize; ++n) cache.give(blocks[n], 32);
}

struct Sized : Object {
  char payload[200] = {};
};

TEST(BlockCache, ObjectsMadeOnAnotherThreadAreLetGoOfOnTheGameThread) {
  // Made on the heap there, and kept by the game thread's cache here: whole blocks of their rounded size.
  std::vector<Sized*> made;
  std::thread maker([&made] {
    EXPECT_EQ(BlockCache::ofThisThread(), nullptr);
    for (int n = 0; n < 50; ++n) made.push_back(new Sized());
    for (int n = 0; n < 10; ++n) {
      made.back()->release();
      made.pop_back();
    }
  });
  maker.join();
  for (Sized* object : made) {
    object->payload[199] = 1;
    object->release();
  }
  auto* again = new Sized();
  again->payload[0] = 2;
  again->release();
  ASSERT_NE(BlockCache::ofThisThread(), nullptr);
}

}  // namespace
}  // namespace engine
