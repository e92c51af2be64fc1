#pragma once
// Small blocks kept for reuse. A battle's busy frame makes and lets go of a couple of thousand small blocks
// (pieces and their components, their vectors, the messages' dictionaries); the heap's own small caches hold
// a few of each size, and past them every block went through its slow paths, walking memory the frame never
// touched otherwise. The process's `operator new` and `operator delete` take the game thread's small blocks
// from one cache, newest first, while they are still in the processor's caches (not in a build with a
// sanitizer, whose allocator must see every block to report its misuse). Other threads use the heap.
//
// Every block comes from `malloc`, in the size the heap would make for the request, so a block is the same
// whether the cache or the heap made it: the cache may keep a block that another thread made on the heap,
// and a block it hands out may go back to the heap on another thread.
//
// The kept blocks of a size are listed in an array of their addresses, not linked through the blocks
// themselves: a block handed out is not read before its new owner writes it, and taking one block after
// another does not wait on each one's memory to learn where the next is. Between two frames the kept blocks
// go cold, and a link in each would cost a busy frame one dependent miss per block it makes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace engine {

class SmallBlocks {
 public:
  // The smallest block the heap makes, and what it makes for every request up to it.
  static constexpr size_t kSmallest = 24;
  // Requests up to this size are kept: a piece's largest components take about 700 bytes, and the heap's own
  // cache keeps only a few blocks of a size, fewer than a big clear makes and lets go of. Larger ones go
  // straight to the heap.
  static constexpr size_t kLargest = 1024;
  // At most this many blocks of one size are kept; the rest go back to the heap.
  static constexpr size_t kKeptOfOneSize = 2048;

  constexpr SmallBlocks() = default;
  SmallBlocks(const SmallBlocks&) = delete;
  SmallBlocks& operator=(const SmallBlocks&) = delete;
  // Gives every kept block back to the heap.
  ~SmallBlocks() { release(); }

  // A block of at least `size` bytes, or null when the heap has none.
  void* take(size_t size) {
    if (size > kLargest) return std::malloc(size);
    const size_t at = classOf(size);
    Kept& kept = kept_[at];
    if (kept.count > 0) return kept.blocks[--kept.count];
    return std::malloc(usableIn(at));
  }
  // A block from `take` or `malloc` of `size` bytes.
  void give(void* block, size_t size) {
    if (size > kLargest) {
      std::free(block);
      return;
    }
    keep(block, classOf(size));
  }
  // A block from `take` or `malloc` whose size is not known.
  void give(void* block);
  // Gives every kept block back to the heap.
  void release();

  size_t kept(size_t size) const { return size > kLargest ? 0 : kept_[classOf(size)].count; }

  // The heap's block for a request: a multiple of 16 bytes with 8 of them its own, at least 32 in all.
  static constexpr size_t classOf(size_t size) {
    return size <= kSmallest ? 0 : (size - kSmallest + 15) / 16;
  }
  static constexpr size_t usableIn(size_t at) { return kSmallest + 16 * at; }

 private:
  static constexpr size_t kClasses = (kLargest - kSmallest + 15) / 16 + 1;  // classOf(kLargest) + 1
  // The kept blocks of one size, newest last. The array is made from the heap when the first block of its
  // size is kept, with room for the most that are kept.
  struct Kept {
    void** blocks = nullptr;
    uint32_t count = 0;
  };
  void keep(void* block, size_t at) {
    Kept& kept = kept_[at];
    if (block && kept.blocks && kept.count < kKeptOfOneSize) {
      kept.blocks[kept.count++] = block;
      return;
    }
    keepRarely(block, kept);
  }
  // Out of line: a null block, a full array, or a size's first block, which makes its array.
  static void keepRarely(void* block, Kept& kept);

  Kept kept_[kClasses] = {};
};

}  // namespace engine
