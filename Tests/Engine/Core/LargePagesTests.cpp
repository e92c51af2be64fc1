#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Core/LargePages.h"

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

TEST(LargePages, TheHeapGrowsOnPagesThatAskForLargeOnes) {
  // A sanitizer's allocator keeps the blocks elsewhere: there is no heap to lay on large pages.
  EXPECT_FALSE(growHeapOnLargePages());
}

#else

// The lines the system writes about the mapping that holds `address`.
std::string mappingOf(const void* address) {
  std::ifstream maps("/proc/self/smaps");
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::string line, found;
  bool inside = false;
  while (std::getline(maps, line)) {
    uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream head(line);
    // A mapping starts with its range, "from-to perms ...": a hexadecimal number and a dash.
    if (head >> std::hex >> from >> dash >> to && dash == '-') inside = from <= at && at < to;
    if (inside) found += line + "\n";
  }
  return found;
}

// Whether the mapping may be given large pages, as the system reports it.
bool eligible(const std::string& mapping) {
  const size_t at = mapping.find("THPeligible:");
  return at != std::string::npos &&
         std::stoi(mapping.substr(at + std::string_view("THPeligible:").size())) == 1;
}

TEST(LargePages, TheHeapGrowsOnPagesThatAskForLargeOnes) {
  const bool offered = largePagesOffered();
  ASSERT_EQ(growHeapOnLargePages(), offered) << "large pages offered: " << offered;
  if (!offered) return;
  // What is made next lies in the room laid ahead, which asked for large pages...
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 4096; ++i) blocks.push_back(std::make_unique<char[]>(1000));
  const std::string small = mappingOf(blocks.back().get());
  EXPECT_NE(small.find("[heap]"), std::string::npos) << small;
  EXPECT_TRUE(eligible(small)) << small;
  // ...and so does a block of a megabyte, which the heap would otherwise have mapped apart.
  auto* large = static_cast<char*>(std::malloc(size_t{1} << 20));
  const std::string mapped = mappingOf(large);
  EXPECT_NE(mapped.find("[heap]"), std::string::npos) << mapped;
  EXPECT_TRUE(eligible(mapped)) << mapped;
  std::free(large);
}

#endif

}  // namespace
}  // namespace engine
