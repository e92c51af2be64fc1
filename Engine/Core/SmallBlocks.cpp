#include "Engine/Core/SmallBlocks.h"

#include <new>

#include <malloc.h>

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

void SmallBlocks::release() {
  for (size_t at = 0; at < kClasses; ++at) {
    while (Link* block = kept_[at]) {
      kept_[at] = block->next;
      std::free(block);
    }
    count_[at] = 0;
  }
}

}  // namespace engine

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {

// A thread's cache, made on its first block and given back to the heap when the thread ends. Blocks let go of
// after that (by the thread's other thread-locals, or by static objects at exit) go straight to the heap.
struct ThreadBlocks {
  enum class State : unsigned char { kUnmade, kLive, kGone };
  alignas(engine::SmallBlocks) unsigned char room[sizeof(engine::SmallBlocks)];
  State state;

  engine::SmallBlocks* get() {
    if (state == State::kLive) [[likely]]
      return reinterpret_cast<engine::SmallBlocks*>(room);
    if (state == State::kGone) return nullptr;
    state = State::kLive;
    static thread_local Ender ender;
    return new (room) engine::SmallBlocks();
  }
  struct Ender {
    ~Ender();
  };
};

// Plain data, so that it needs no constructor and is there before anything else of the thread's runs.
[[gnu::tls_model("initial-exec")]] thread_local ThreadBlocks threadBlocks;

ThreadBlocks::Ender::~Ender() {
  threadBlocks.state = State::kGone;
  reinterpret_cast<engine::SmallBlocks*>(threadBlocks.room)->~SmallBlocks();
}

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
    if (engine::SmallBlocks* blocks = threadBlocks.get()) {
      if (void* block = blocks->take(size)) return block;
    }
  }
  return fromHeap(size);
}

void operator delete(void* block) noexcept {
  if (engine::SmallBlocks* blocks = block ? threadBlocks.get() : nullptr) {
    blocks->give(block);
  } else {
    std::free(block);
  }
}

void operator delete(void* block, std::size_t size) noexcept {
  if (engine::SmallBlocks* blocks = block ? threadBlocks.get() : nullptr) {
    blocks->give(block, size);
  } else {
    std::free(block);
  }
}

#endif
