/*
 * Frees every kept block, unlinking each before its delete since the link lies inside the block.
 */
#include "Engine/Core/BlockCache.h"

namespace engine {

void BlockCache::release() {
  for (std::size_t at = 0; at < kSizes; ++at) {
    while (Block* block = kept_[at]) {
      kept_[at] = block->next;
      ::operator delete(block);
    }
    counts_[at] = 0;
  }
}

}  // namespace engine
