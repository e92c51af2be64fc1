#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render/TextWrap.h"
#include "Engine/Render/Utf8.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

// Every character is one unit wide, so the widths in the cases below are character counts.
float countCharacters(std::string_view text) {
  float count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) utf8::next(text, offset);
  return count;
}

struct WrapCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(TextWrap, BreaksJapaneseAndLatinTextWhereItMay) {
  const WrapCase cases[] = {
      {"あいうえお", 3, {"あいう", "えお"}},
      // Never before closing punctuation: 。 goes with the character before it.
      {"あいう。えお", 3, {"あい", "う。", "えお"}},
      {"あいうえ！", 4, {"あいう", "え！"}},
      {"あいうえ、お", 4, {"あいう", "え、お"}},
      // Never after an opening bracket, never before a closing one.
      {"「あいう」です", 2, {"「あ", "い", "う」", "です"}},
      {"あいう「えお」", 4, {"あいう", "「えお」"}},
      // Japanese breaks at the ends of phrases, so that a word and its endings stay together: a run of
      // kana ends before the next word's kanji or katakana, a figure keeps its counter.
      {"挑戦できる回数がありません。", 10, {"挑戦できる", "回数がありません。"}},
      {"招待コードは入力できません。", 10, {"招待コードは", "入力できません。"}},
      {"ゴールドが足りません。", 8, {"ゴールドが", "足りません。"}},
      {"クリスタル10個で", 6, {"クリスタル", "10個で"}},
      {"いたずら小悪魔", 4, {"いたずら", "小悪魔"}},
      // An honorific お or ご goes with the word after it; the last kana of a word does not.
      {"もう一度お試しください。", 8, {"もう一度", "お試しください。"}},
      {"よろしくお願いします。", 7, {"よろしく", "お願いします。"}},
      {"しばらくしてからご確認ください", 8, {"しばらくしてから", "ご確認ください"}},
      {"いちご爆弾", 3, {"いちご", "爆弾"}},
      // The kana joining a compound's two kanji is no phrase end, a particle between two words is.
      {"報酬はすでに受け取っています。", 9, {"報酬はすでに", "受け取っています。"}},
      {"招待を取り消します", 6, {"招待を", "取り消します"}},
      {"時を見る", 2, {"時を", "見る"}},
      // A zero-width space marks a word's end that no rule finds, and is left out of every line.
      {"フルーツ\u200Bバリア", 5, {"フルーツ", "バリア"}},
      {"フルーツ\u200Bバリア", 0, {"フルーツバリア"}},
      // Latin words stay whole and break at spaces, which the break drops.
      {"hello big world", 9, {"hello big", "world"}},
      {"hello big world", 5, {"hello", "big", "world"}},
      // A CJK character may break from a latin word on either side.
      {"スコア100点", 4, {"スコア", "100点"}},
      // A word wider than the line is cut between characters.
      {"abcdefgh", 3, {"abc", "def", "gh"}},
      // Explicit breaks always, with or without a width.
      {"ab\ncd", 0, {"ab", "cd"}},
      {"ab\r\ncd\n", 10, {"ab", "cd", ""}},
      {"あいうえお", 0, {"あいうえお"}},
      {"", 5, {""}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(wrapText(c.text, c.width, countCharacters), c.lines) << c.text << " at " << c.width;
  }
}

TEST(Utf8, KeepsGoodTextAndMendsWhatItCannotRead) {
  EXPECT_EQ(utf8::sanitise("あいう abc"), "あいう abc");
  // A sequence cut short at the end (the game cuts names to a byte count) is dropped.
  EXPECT_EQ(utf8::sanitise("名前\xE3\x81"), "名前");
  EXPECT_EQ(utf8::sanitise("\xF0\x9F"), "");
  // Stray or malformed bytes elsewhere become U+FFFD.
  EXPECT_EQ(utf8::sanitise("a\xFF"
                           "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(utf8::sanitise("a\xE3\x81"
                           "b"),
            "a\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(utf8::sanitise("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong "/"
  std::string out;
  utf8::append(out, U'😀');
  size_t offset = 0;
  EXPECT_EQ(utf8::next(out, offset), U'😀');
  EXPECT_EQ(offset, out.size());
}

}  // namespace
}  // namespace engine
