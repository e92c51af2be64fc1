#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "Engine/Core/SmallBlocks.h"

namespace engine {
namespace {

TEST(SmallBlocks, SizesAreTheHeapsOwn) {
  // The C library's heap makes blocks of 16-byte steps with 8 bytes of each its own, 32 at least: a request
  // and the block the heap would make for it share a class.
  const std::pair<size_t, size_t> usableFor[] = {
      {0, 24},    {1, 24},    {24, 24},   {25, 40},   {40, 40},   {41, 56},   {56, 56},    {57, 72},
      {100, 104}, {248, 248}, {249, 264}, {511, 520}, {512, 520}, {713, 728}, {1024, 1032}};
  for (const auto& [size, usable] : usableFor) {
    EXPECT_EQ(SmallBlocks::usableIn(SmallBlocks::classOf(size)), usable) << size;
  }
  for (size_t size = 0; size <= SmallBlocks::kLargest; ++size) {
    const size_t at = SmallBlocks::classOf(size);
    EXPECT_GE(SmallBlocks::usableIn(at), size);
    // A block's usable size names its class.
    EXPECT_EQ(SmallBlocks::classOf(SmallBlocks::usableIn(at)), at);
  }
}

TEST(SmallBlocks, ABlockGivenBackIsHandedOutAgainForItsSizeOnly) {
  SmallBlocks blocks;
  void* small = blocks.take(30);
  ASSERT_NE(small, nullptr);
  EXPECT_GE(malloc_usable_size(small), 40u);
  blocks.give(small, 30);
  EXPECT_EQ(blocks.kept(40), 1u);
  // Another size of the next class up does not get it; any size of its own class does, last given first.
  void* larger = blocks.take(41);
  EXPECT_NE(larger, small);
  EXPECT_EQ(blocks.take(25), small);
  EXPECT_EQ(blocks.kept(40), 0u);
  void* second = blocks.take(40);
  blocks.give(small, 40);
  blocks.give(second, 33);
  EXPECT_EQ(blocks.take(36), second);
  EXPECT_EQ(blocks.take(36), small);
  blocks.give(small);
  blocks.give(second);
  blocks.give(larger);
  EXPECT_EQ(blocks.kept(40), 2u);
  EXPECT_EQ(blocks.kept(56), 1u);
}

TEST(SmallBlocks, BlocksOfTheHeapAndLargeOnesAreTakenBack) {
  SmallBlocks blocks;
  // A block the heap made, given back with and without its size, serves a request of its class.
  void* fromHeap = std::malloc(48);
  void* alsoFromHeap = std::malloc(17);
  blocks.give(fromHeap, 48);
  blocks.give(alsoFromHeap);
  EXPECT_EQ(blocks.kept(48), 1u);
  EXPECT_EQ(blocks.kept(17), 1u);
  EXPECT_EQ(blocks.take(50), fromHeap);
  EXPECT_EQ(blocks.take(1), alsoFromHeap);
  // Large blocks are not kept.
  void* large = blocks.take(SmallBlocks::kLargest + 1);
  ASSERT_NE(large, nullptr);
  blocks.give(large, SmallBlocks::kLargest + 1);
  blocks.give(std::malloc(4096));
  EXPECT_EQ(blocks.kept(SmallBlocks::kLargest + 1), 0u);
  blocks.give(fromHeap);
  blocks.give(alsoFromHeap, 1);
  blocks.give(nullptr);
  blocks.give(nullptr, 8);
  EXPECT_EQ(blocks.kept(48), 1u);
  EXPECT_EQ(blocks.kept(1), 1u);
}

TEST(SmallBlocks, KeepsABoundedNumberOfOneSizeAndGivesEverythingBack) {
  SmallBlocks blocks;
  std::vector<void*> taken;
  for (size_t i = 0; i < SmallBlocks::kKeptOfOneSize + 10; ++i) taken.push_back(blocks.take(64));
  EXPECT_EQ(std::set<void*>(taken.begin(), taken.end()).size(), taken.size());
  for (void* block : taken) blocks.give(block, 64);
  EXPECT_EQ(blocks.kept(64), SmallBlocks::kKeptOfOneSize);
  blocks.release();
  EXPECT_EQ(blocks.kept(64), 0u);
  // Still usable after a release.
  void* again = blocks.take(64);
  blocks.give(again, 64);
  EXPECT_EQ(blocks.kept(64), 1u);
}

TEST(SmallBlocks, BlocksCrossBetweenThreadsWholeAndReused) {
  // The process's new and delete: made on another thread (on the heap there), let go of and made again here
  // (through the game thread's cache, where a build has it), and the other way round; every byte is used.
  constexpr size_t kSizes[] = {1, 24, 25, 100, 256, 512, 513, 1024, 1025};
  std::vector<std::pair<char*, size_t>> made;
  std::thread([&made, &kSizes] {
    for (size_t size : kSizes) {
      char* block = new char[size];
      std::memset(block, 1, size);
      made.emplace_back(block, size);
    }
  }).join();
  for (auto& [block, size] : made) {
    EXPECT_EQ(block[size - 1], 1);
    delete[] block;
    block = new char[size];
    std::memset(block, 2, size);
  }
  std::thread([&made] {
    for (auto& [block, size] : made) {
      EXPECT_EQ(block[0], 2);
      delete[] block;
    }
  }).join();
}

}  // namespace
}  // namespace engine
