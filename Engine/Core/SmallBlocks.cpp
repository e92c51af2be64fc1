#include "Engine/Core/SmallBlocks.h"

#include <new>

#include <malloc.h>

#include "Engine/Core/GameThread.h"

namespace engine {

void SmallBlocks::give(void* block) {
  if (!block) return;
  const size_t usable = malloc_usable_size(block);
  if (usable > usableIn(kClasses - 1)) {
    std::free(block);
    return;
  }
  // The heap's blocks come in its sizes only, so the usable size names the block's class exactly.
  keep(block, classOf(usable));
}

void SmallBlocks::keepRarely(void* block, Kept& kept) {
  if (!block) return;
  if (!kept.blocks) kept.blocks = static_cast<void**>(std::malloc(kKeptOfOneSize * sizeof(void*)));
  if (!kept.blocks || kept.count >= kKeptOfOneSize) {
    std::free(block);
    return;
  }
  kept.blocks[kept.count++] = block;
}

void SmallBlocks::release() {
  for (Kept& kept : kept_) {
    while (kept.count > 0) std::free(kept.blocks[--kept.count]);
    std::free(kept.blocks);
    kept.blocks = nullptr;
  }
}

}  // namespace engine

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {

// Kept for the process and never destroyed: blocks are still let go of as the process ends.
union GameThreadBlocks {
  constexpr GameThreadBlocks() : blocks() {}
  ~GameThreadBlocks() {}
  engine::SmallBlocks blocks;
};
constinit GameThreadBlocks gameThreadBlocks;

// Blocks that other threads make and let go of are few; they go to the heap and back.
engine::SmallBlocks* blocksHere() { return engine::onGameThread() ? &gameThreadBlocks.blocks : nullptr; }

void* fromHeap(std::size_t size) {
  for (;;) {
    if (void* block = std::malloc(size ? size : 1)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void* operator new(std::size_t size) {
  if (size <= engine::SmallBlocks::kLargest) {
    if (engine::SmallBlocks* blocks = blocksHere()) {
      if (void* block = blocks->take(size)) return block;
    }
  }
  return fromHeap(size);
}

void operator delete(void* block) noexcept {
  if (engine::SmallBlocks* blocks = blocksHere()) {
    blocks->give(block);
  } else {
    std::free(block);
  }
}

void operator delete(void* block, std::size_t size) noexcept {
  if (engine::SmallBlocks* blocks = blocksHere()) {
    blocks->give(block, size);
  } else {
    std::free(block);
  }
}

#endif
