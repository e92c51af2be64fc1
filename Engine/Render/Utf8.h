#pragma once
// UTF-8 as labels meet it: texts cut to a byte count by the game, names typed by players, strings from
// the server. Decoding never fails; it mends what it cannot read.

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The text with a sequence cut short at its very end dropped, and every other byte that does not belong to
// a well-formed sequence replaced by U+FFFD.
std::string sanitise(std::string_view text);

// Reads the code point at `offset` (of sanitised text) and moves `offset` past it.
char32_t next(std::string_view text, size_t& offset);

// Appends the code point as UTF-8.
void append(std::string& out, char32_t codePoint);

}  // namespace engine::utf8
