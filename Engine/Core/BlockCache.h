#pragma once
// The memory that counted objects are made in. A battle frame lets go of hundreds of small objects at once
// (pieces, their components, the arrays and values that carried a clear) and makes as many again; the heap's
// own small caches overflow in such a burst and every block then goes through its slow paths. A block given
// back is kept here instead, on a list of its size, for the next object of that size: the newest kept first,
// while it is still in the cache. Objects made in a block are constructed and destroyed as any other; only
// the memory is reused.
//
// `Object` takes its blocks from the game thread's cache (the thread that loaded the engine), kept for the
// process; other threads make theirs on the heap. A build that checks memory makes objects on the heap
// instead, so that its allocator still reports a use after free.

#include <cstddef>
#include <cstdint>
#include <new>

#include <pthread.h>

namespace engine {

class BlockCache {
 public:
  // Sizes are rounded up to this; larger blocks than `kLargest` go to the heap and back.
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kLargest = 1024;
  // Blocks kept for one size at most; more go back to the heap.
  static constexpr std::uint32_t kKeptPerSize = 4096;

  constexpr BlockCache() = default;
  BlockCache(const BlockCache&) = delete;
  BlockCache& operator=(const BlockCache&) = delete;
  // Frees the blocks it keeps; blocks still taken are the takers' to give back first.
  ~BlockCache() { release(); }

  void* take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t at = sizeClass(size);
    if (Block* block = kept_[at]) {
      kept_[at] = block->next;
      --counts_[at];
      return block;
    }
    return ::operator new(at* kGrain);
  }
  // The size is the one the block was taken with.
  void give(void* block, std::size_t size) {
    if (!block) return;
    if (size > kLargest) {
      ::operator delete(block);
      return;
    }
    const std::size_t at = sizeClass(size);
    if (counts_[at] >= kKeptPerSize) {
      ::operator delete(block);
      return;
    }
    kept_[at] = new (block) Block{kept_[at]};
    ++counts_[at];
  }
  // The blocks kept for the size.
  std::size_t kept(std::size_t size) const { return size <= kLargest ? counts_[sizeClass(size)] : 0; }
  // Every kept block back to the heap.
  void release();

  // The game thread's cache when called on it, else null.
  static BlockCache* ofThisThread();
  // What tells threads apart: the thread's own pointer, unique among the threads alive.
  static const void* thisThread() {
#if defined(__has_builtin) && __has_builtin(__builtin_thread_pointer)
    return __builtin_thread_pointer();
#else
    return reinterpret_cast<const void*>(pthread_self());
#endif
  }
  // Through the game thread's cache, or the heap on any other thread. A block is always made at its rounded
  // size, since the game thread's cache may keep it when it is let go of there.
  static void* takeHere(std::size_t size) {
    if (BlockCache* cache = ofThisThread()) return cache->take(size);
    return ::operator new(size > kLargest ? size : sizeClass(size) * kGrain);
  }
  static void giveHere(void* block, std::size_t size) {
    if (BlockCache* cache = ofThisThread()) {
      cache->give(block, size);
    } else {
      ::operator delete(block);
    }
  }

 private:
  struct Block {
    Block* next;
  };
  static constexpr std::size_t kSizes = kLargest / kGrain + 1;
  // Never 0: an empty object still takes a block that can hold the link.
  static std::size_t sizeClass(std::size_t size) { return size == 0 ? 1 : (size + kGrain - 1) / kGrain; }

  Block* kept_[kSizes] = {};
  std::uint32_t counts_[kSizes] = {};
};

namespace detail {
// The thread that loaded the engine, which runs the game. Objects that other threads make and let go of are
// few; they go to the heap.
inline const void* const gameThread = BlockCache::thisThread();
// Kept for the process, and never destroyed: objects are still let go of as the process ends.
union GameThreadCache {
  constexpr GameThreadCache() : cache() {}
  ~GameThreadCache() {}
  BlockCache cache;
};
inline constinit GameThreadCache gameThreadCache;
}  // namespace detail

inline BlockCache* BlockCache::ofThisThread() {
  return thisThread() == detail::gameThread ? &detail::gameThreadCache.cache : nullptr;
}

}  // namespace engine
