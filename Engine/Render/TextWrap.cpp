#include "Engine/Render/TextWrap.h"

#include <algorithm>
#include <array>

#include "Engine/Render/Utf8.h"

namespace engine {
namespace {

struct Range {
  char32_t first, last;
};

// Scripts that break between any two characters: CJK punctuation, kana, ideographs, full-width forms.
constexpr std::array kBreakAnywhere = {
    Range{0x2E80, 0x2FDF}, Range{0x3000, 0x30FF}, Range{0x31F0, 0x31FF}, Range{0x3400, 0x4DBF},
    Range{0x4E00, 0x9FFF}, Range{0xF900, 0xFAFF}, Range{0xFF00, 0xFFEF},
};

// No line may start with these.
constexpr std::u32string_view kNoBreakBefore =
    U"。、，．！？」』）】〕〉》〙〗〟・ー…‥々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?,.:;)]}%";
// No line may end with these.
constexpr std::u32string_view kNoBreakAfter = U"「『（【〔〈《〘〖〝([{";

bool breaksAnywhere(char32_t c) {
  return std::any_of(kBreakAnywhere.begin(), kBreakAnywhere.end(),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// U+200B, the zero-width space, marks a word's end inside Japanese text where no rule finds it
// ("フルーツ\u200Bバリア"): a line may break there, and it is never drawn.
constexpr char32_t kWordMark = 0x200B;
constexpr std::string_view kWordMarkUtf8 = "\xE2\x80\x8B";

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == kWordMark; }

std::string withoutWordMarks(std::string_view text) {
  std::string out(text);
  for (size_t at; (at = out.find(kWordMarkUtf8)) != std::string::npos;) out.erase(at, kWordMarkUtf8.size());
  return out;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  if (isSpace(before) || isSpace(after)) return true;                   // space runs are units of their own
  if (!breaksAnywhere(before) && !breaksAnywhere(after)) return false;  // inside a latin word
  return kNoBreakBefore.find(after) == std::u32string_view::npos &&
         kNoBreakAfter.find(before) == std::u32string_view::npos;
}

// Punctuation that closes a phrase.
constexpr std::u32string_view kClosing = U"。、，．！？」』）】〕〉》〙〗〟・…‥!?,.:;)]}%";

bool isHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }

// Where a Japanese phrase ends: after closing punctuation, before an opening bracket, and where a run of
// kana that ends a phrase (its particles and endings) meets the next word's kanji, katakana or latin; and
// after a word written in kanji or katakana that a number or latin word follows. A figure keeps its
// counter ("10回") and a word its endings ("足りません").
bool endsPhrase(char32_t before, char32_t after) {
  if (!mayBreakBetween(before, after)) return false;
  if (isSpace(before) || isSpace(after)) return true;
  if (kClosing.find(before) != std::u32string_view::npos) return true;
  if (kNoBreakAfter.find(after) != std::u32string_view::npos) return true;
  if (isHiragana(before)) return !isHiragana(after);
  return breaksAnywhere(before) && !breaksAnywhere(after);
}

// A run of text with no break inside: a latin word, a Japanese phrase with the punctuation glued to it, or
// spaces.
struct Unit {
  size_t begin, end;
  bool space;
};

std::vector<Unit> splitUnits(std::string_view text) {
  std::vector<Unit> units;
  char32_t previous = 0;
  for (size_t offset = 0; offset < text.size();) {
    const size_t begin = offset;
    const char32_t c = utf8::next(text, offset);
    if (units.empty() || endsPhrase(previous, c) || isSpace(previous) != isSpace(c)) {
      units.push_back({begin, offset, isSpace(c)});
    } else {
      units.back().end = offset;
    }
    previous = c;
  }
  return units;
}

// Lines of one paragraph (no "\n" inside).
void wrapParagraph(std::string_view text, float width, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
  auto fits = [&](size_t begin, size_t end) {
    return measure(withoutWordMarks(text.substr(begin, end - begin))) <= width;
  };
  // The line so far, without the spaces after it; `indent` while it holds only the paragraph's leading
  // spaces.
  size_t lineBegin = 0, lineEnd = 0;
  bool open = false, indent = false;
  for (const Unit& unit : splitUnits(text)) {
    if (unit.space) {
      if (unit.begin == 0) {
        open = indent = true;
        lineEnd = unit.end;
      }
      continue;
    }
    if (open && !fits(lineBegin, unit.end)) {
      if (!indent) lines.push_back(withoutWordMarks(text.substr(lineBegin, lineEnd - lineBegin)));
      open = false;
    }
    if (!open) {
      lineBegin = unit.begin;
      open = true;
    }
    indent = false;
    lineEnd = unit.end;
    // A unit that alone is too wide is cut where a character may break from the next (between characters
    // of a latin word when nothing else fits); a single character too wide stands alone.
    while (!fits(lineBegin, lineEnd)) {
      size_t fit = lineBegin, breakable = lineBegin;
      char32_t previous = 0;
      for (size_t offset = lineBegin; offset < lineEnd; fit = offset) {
        const size_t at = offset;
        const char32_t c = utf8::next(text, offset);
        if (at > lineBegin && mayBreakBetween(previous, c)) breakable = at;
        previous = c;
        if (fit > lineBegin && !fits(lineBegin, offset)) break;
      }
      if (fit >= lineEnd) break;
      const size_t cut = breakable > lineBegin ? breakable : fit;
      lines.push_back(withoutWordMarks(text.substr(lineBegin, cut - lineBegin)));
      lineBegin = cut;
    }
  }
  if (open) lines.push_back(withoutWordMarks(text.substr(lineBegin, lineEnd - lineBegin)));
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, float width, const TextMeasure& measure) {
  std::vector<std::string> lines;
  for (size_t begin = 0;;) {
    const size_t newline = text.find('\n', begin);
    std::string_view paragraph =
        text.substr(begin, newline == std::string_view::npos ? text.npos : newline - begin);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (width > 0) {
      const size_t before = lines.size();
      wrapParagraph(paragraph, width, measure, lines);
      if (lines.size() == before) lines.emplace_back();
    } else {
      lines.push_back(withoutWordMarks(paragraph));
    }
    if (newline == std::string_view::npos) break;
    begin = newline + 1;
  }
  return lines;
}

}  // namespace engine
