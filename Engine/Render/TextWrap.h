#pragma once
// Breaking a text into lines that fit a width, for Japanese and for latin text alike:
// - an explicit "\n" always ends a line;
// - Japanese breaks at the ends of phrases: after punctuation, before an opening bracket, where a run of kana
//   meets the next word's kanji, katakana or latin, and between a word and a number after it; a phrase wider
//   than the line is cut between two characters, but never before closing punctuation (。、！？」 and their
//   kin) nor after an opening bracket (「 and its kin);
// - a zero-width space (U+200B) marks a word's end that no rule finds: a line may break there; it is not
//   drawn;
// - latin words are kept whole and break at spaces; the spaces at a break are dropped;
// - a single word wider than the width is broken between characters rather than overflow.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The width of a piece of text, in whatever unit the limit is given.
using TextMeasure = std::function<float(std::string_view)>;

// `text` must be valid UTF-8 (see utf8::sanitise). A width of 0 or less means no limit: only explicit line
// breaks split the text.
std::vector<std::string> wrapText(std::string_view text, float width, const TextMeasure& measure);

}  // namespace engine
