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

bool isKanji(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         c == U'々';
}

// Kana that end a phrase before an honorific prefix: the particles, and the endings of "から", "よろしく",
// "して".
constexpr std::u32string_view kBeforePrefix = U"をにはがのでともへやかよねらくて";
// Kana that join two kanji into one compound verb or noun as the first verb's ending: 受け取る, 取り消す,
// 引き出す, 申し込む, 呼び出す, 払い戻す, 組み合わせ. The particles (が, に, の, を, ...) are not among them.
constexpr std::u32string_view kCompoundJoints = U"いきぎしじちびみりけげせべめれえ";

// The character at `i` of `chars`, or 0 past either end.
char32_t at(std::u32string_view chars, size_t i) { return i < chars.size() ? chars[i] : 0; }

// An honorific お or ご that starts the kanji word after it ("お試し", "ご確認"), as opposed to the last kana
// of a word (いちご爆弾): it follows punctuation, kanji, katakana or a particle.
bool isPrefix(std::u32string_view chars, size_t i) {
  const char32_t c = at(chars, i);
  if ((c != U'お' && c != U'ご') || !isKanji(at(chars, i + 1))) return false;
  const char32_t before = i > 0 ? chars[i - 1] : 0;
  return !isHiragana(before) || kBeforePrefix.find(before) != std::u32string_view::npos;
}

// Where a Japanese phrase ends, between chars[i - 1] and chars[i]: after closing punctuation, before an
// opening bracket, and where a run of kana that ends a phrase (its particles and endings) meets the next
// word's kanji, katakana or latin; and after a word written in kanji or katakana that a number or latin
// word follows. A figure keeps its counter ("10回") and a word its endings ("足りません"); an honorific
// prefix goes with its word ("お試し"), and a compound's joining kana with both its kanji ("受け取る").
bool endsPhrase(std::u32string_view chars, size_t i) {
  const char32_t before = chars[i - 1], after = chars[i];
  if (!mayBreakBetween(before, after)) return false;
  if (isSpace(before) || isSpace(after)) return true;
  if (kClosing.find(before) != std::u32string_view::npos) return true;
  if (kNoBreakAfter.find(after) != std::u32string_view::npos) return true;
  if (isPrefix(chars, i - 1)) return false;
  if (isPrefix(chars, i)) return true;
  if (isHiragana(before)) {
    const bool joint = i >= 2 && isKanji(chars[i - 2]) && isKanji(after) &&
                       kCompoundJoints.find(before) != std::u32string_view::npos;
    return !joint && !isHiragana(after);
  }
  return breaksAnywhere(before) && !breaksAnywhere(after);
}

// A run of text with no break inside: a latin word, a Japanese phrase with the punctuation glued to it, or
// spaces.
struct Unit {
  size_t begin, end;
  bool space;
};

std::vector<Unit> splitUnits(std::string_view text) {
  std::u32string chars;
  std::vector<size_t> ends;  // the byte offset after each character
  for (size_t offset = 0; offset < text.size();) {
    chars.push_back(utf8::next(text, offset));
    ends.push_back(offset);
  }
  std::vector<Unit> units;
  for (size_t i = 0; i < chars.size(); ++i) {
    const size_t begin = i > 0 ? ends[i - 1] : 0;
    if (i == 0 || endsPhrase(chars, i) || isSpace(chars[i - 1]) != isSpace(chars[i])) {
      units.push_back({begin, ends[i], isSpace(chars[i])});
    } else {
      units.back().end = ends[i];
    }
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
