#include "Engine/Core/LargePages.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {

bool largePagesOffered() {
  // The policy in use is the one in brackets: "always [madvise] never".
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string policy;
  std::getline(file, policy);
  return policy.find("[always]") != std::string::npos || policy.find("[madvise]") != std::string::npos;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer's allocator keeps its blocks in memory of its own, not on the heap.
bool growHeapOnLargePages() { return false; }

#else

namespace {

constexpr size_t kUsualLargePage = size_t{2} << 20;
// Blocks taken to make the heap grow: under the size the heap maps apart, and enough of them to use up what
// room it has left.
constexpr size_t kProbeBlock = size_t{64} << 10;
constexpr size_t kProbeBlocks = 64;

size_t largePageSize() {
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size");
  size_t size = 0;
  return file >> size && size > 0 ? size : kUsualLargePage;
}

uintptr_t roundUp(uintptr_t at, size_t page) { return (at + page - 1) / page * page; }
uintptr_t roundDown(uintptr_t at, size_t page) { return at / page * page; }

}  // namespace

bool growHeapOnLargePages() {
  if (!largePagesOffered()) return false;
  if (mallopt(M_TOP_PAD, static_cast<int>(kHeapRoomAhead)) == 0) return false;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
  // Grow the heap now, by the room ahead, so that the room asks for large pages before any of it is used.
  const auto from = reinterpret_cast<uintptr_t>(sbrk(0));
  std::array<void*, kProbeBlocks> probes{};
  for (void*& probe : probes) {
    probe = std::malloc(kProbeBlock);
    if (reinterpret_cast<uintptr_t>(sbrk(0)) != from) break;
  }
  for (void* probe : probes) std::free(probe);
  const auto to = reinterpret_cast<uintptr_t>(sbrk(0));
  const size_t page = largePageSize();
  const uintptr_t begin = roundUp(from, page), end = roundDown(to, page);
  if (end <= begin) return false;
  return madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) == 0;
}

#endif

}  // namespace engine
