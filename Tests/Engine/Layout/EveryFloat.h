#pragma once
// Checks run over a range of float bit patterns on a few threads, for the numeric paths that must give
// the libm function's result to the bit.

#include <bit>
#include <cstdint>
#include <thread>
#include <vector>

namespace engine::test {

// How many of the floats whose bits run from `first` to `last` (both included) the check counts.
template <typename Check>
uint64_t countFloats(uint32_t first, uint32_t last, Check check) {
  constexpr unsigned kThreads = 4;
  std::vector<uint64_t> counts(kThreads, 0);
  std::vector<std::thread> threads;
  for (unsigned part = 0; part < kThreads; ++part) {
    threads.emplace_back([&, part] {
      uint64_t count = 0;  // on the thread's own line, not beside the others
      for (uint64_t bits = uint64_t(first) + part; bits <= last; bits += kThreads)
        count += check(std::bit_cast<float>(uint32_t(bits)));
      counts[part] = count;
    });
  }
  for (std::thread& thread : threads) thread.join();
  uint64_t total = 0;
  for (uint64_t count : counts) total += count;
  return total;
}

}  // namespace engine::test
