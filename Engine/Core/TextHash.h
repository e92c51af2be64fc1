#pragma once
// A hash of text wherever it is held, for maps and sets keyed by `std::string` that are searched with a
// `std::string_view` or a C string without making a string of their own:
// `std::unordered_map<std::string, T, engine::TextHash, std::equal_to<>>`.

#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace engine
