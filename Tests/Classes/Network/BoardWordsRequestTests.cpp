// The packed board words: the exact bits the peers expect, each word taken apart again, values that spill
// into the next field, and the signed and unsigned readings of the high halves.

#include <tuple>

#include <gtest/gtest.h>

#include "Classes/Network/BoardWords.h"

namespace kz {
namespace {

using W = BoardWords;

struct Built {
  const char* what;
  int32_t word;
  int32_t expected;
};

TEST(BoardWordsTest, BuildsTheWordsBitForBit) {
  const Built cases[] = {
      {"element 1, 37 at (3, 5)", W::unpackElement(1, 37, 3, 5), 0x10250503},
      {"element id 4101 keeps its low 12 bits", W::unpackElement(1, 4101, 3, 5), 0x10050503},
      {"element column 300 spills into the row", W::unpackElement(1, 37, 300, 5), 0x1025062C},
      {"soil 7 at (2, 4)", W::unpackSoil(7, 2, 4), 0x00070402},
      {"inside element 3, 9, 12", W::unpackInsideElem(3, 9, 12), 0x3002400C},
      {"move (2, 6) to (2, 5)", W::packUpdatePosition(2, 6, 2, 5), 0x06020502},
      {"position (3, 5)", W::packPosition(3, 5), 0x00050003},
      {"attack by 37 of 4", W::packAttackParam(37, 4, 0), 0x00250400},
      {"attack count keeps its low 8 bits", W::packAttackParam(37, 260, 1), 0x00250401},
      {"attack by entity -1", W::packAttackParam(-1, 4, 0), static_cast<int32_t>(0xFFFF0400)},
      {"add kind 1 value 3", W::packAttack(1, 3), 0x00010003},
      {"category 15 fills the top bits", W::unpackElement(15, 0, 0, 0), static_cast<int32_t>(0xF0000000)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.word, c.expected) << c.what;
}

TEST(BoardWordsTest, TakesEveryWordApartAgain) {
  int a = 0, b = 0, c = 0, d = 0;
  W::packElement(0x10250503, &a, &b, &c, &d);
  EXPECT_EQ(std::tie(a, b, c, d), std::make_tuple(1, 37, 3, 5));  // category, id, column, row
  W::packElement(static_cast<int32_t>(0xF0000000), &a, &b, &c, &d);
  EXPECT_EQ(a, 15);  // the category reads unsigned

  W::packSoil(0x00070402, &a, &b, &c);
  EXPECT_EQ(std::tie(a, b, c), std::make_tuple(7, 2, 4));
  W::packSoil(static_cast<int32_t>(0xFFFF0000), &a, &b, &c);
  EXPECT_EQ(a, 65535);

  W::packInsideElem(0x3002400C, &a, &b, &c);
  EXPECT_EQ(std::tie(a, b, c), std::make_tuple(3, 9, 12));

  W::unpackUpdatePosition(0x06020502, &a, &b, &c, &d);
  EXPECT_EQ(std::tie(a, b, c, d), std::make_tuple(2, 6, 2, 5));  // from x, from y, to x, to y
  W::unpackUpdatePosition(static_cast<int32_t>(0xFF000000), &a, &b, &c, &d);
  EXPECT_EQ(b, 255);

  W::unpackPosition(0x00050003, &a, &b);
  EXPECT_EQ(std::tie(a, b), std::make_tuple(3, 5));
  W::unpackPosition(static_cast<int32_t>(0xFFFF0002), &a, &b);
  EXPECT_EQ(std::tie(a, b), std::make_tuple(2, 65535));  // the row reads unsigned here

  W::unpackAttackParam(static_cast<int32_t>(0xFFFF0400), &a, &b, &c);
  EXPECT_EQ(std::tie(a, b, c), std::make_tuple(-1, 4, 0));  // and signed in an attack
  W::unpackAttackParam(W::packAttackParam(37, 4, 9), &a, &b, &c);
  EXPECT_EQ(std::tie(a, b, c), std::make_tuple(37, 4, 9));

  W::unpackAttack(W::packAttack(-2, 7), &a, &b);
  EXPECT_EQ(std::tie(a, b), std::make_tuple(-2, 7));
}

}  // namespace
}  // namespace kz
