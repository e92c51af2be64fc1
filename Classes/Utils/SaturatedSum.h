#pragma once
// The game's counts are ints, and many amounts added to them come from the server, which may send anything:
// such sums are reckoned in 64 bits and held at the ends of an int, so that a count at the end of the range
// stays there instead of overflowing.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kz {

// A wide value held within an int.
inline int heldInInt(int64_t wide) {
  return static_cast<int>(
      std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int saturatedSum(int total, int64_t amount) { return heldInInt(total + amount); }

}  // namespace kz
