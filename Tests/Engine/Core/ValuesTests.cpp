/*
 * Checks how text is read as numbers and flags, and how printf-style formatting builds text. A
 * table gives exact results for mixed input, a second test compares whole-number reading with
 * strtoll on the same text, and the last covers formatting. Both number tests expect int to be
 * clamped to its range but unsigned to wrap.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Values.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

// One input with the result expected from each reader. For "-3.5" the fraction is cut off, giving
// -3, and the unsigned reading is that value modulo 2^32: 4294967296 - 3 = 4294967293.
struct Conversion {
  const char* text;
  int asInt;
  int64_t asInt64;
  unsigned asUint;
  double asDouble;
  // Not the same as a nonzero number: "true" and "yes" read as 0 but count as true, while "abc" is
  // false.
  bool asBool;
};

// Property lists hold every scalar as text; the game reads numbers and flags through these.
constexpr Conversion kConversions[] = {
    {"8.9", 8, 8, 8u, 8.9, true},
    {" 12abc", 12, 12, 12u, 12, true},
    {"", 0, 0, 0u, 0, false},
    {"true", 0, 0, 0u, 0, true},
    {"yes", 0, 0, 0u, 0, true},
    {"YES", 0, 0, 0u, 0, true},
    {"0", 0, 0, 0u, 0, false},
    {"0.0", 0, 0, 0u, 0, false},
    {"false", 0, 0, 0u, 0, false},
    {"no", 0, 0, 0u, 0, false},
    {"abc", 0, 0, 0u, 0, false},
    {"-3.5", -3, -3, 4294967293u, -3.5, true},
    {"42", 42, 42, 42u, 42, true},
    {"9999999999", INT_MAX, 9999999999, 1410065407u, 9999999999, true},
    {"-9999999999", INT_MIN, -9999999999, 2884901889u, -9999999999, true},
};

TEST(String, LenientConversions) {
  for (const Conversion& each : kConversions) {
    SCOPED_TRACE(std::string("\"") + each.text + "\"");
    const String text(each.text);
    EXPECT_EQ(text.intValue(), each.asInt);
    EXPECT_EQ(text.int64Value(), each.asInt64);
    EXPECT_EQ(text.uintValue(), each.asUint);
    EXPECT_DOUBLE_EQ(text.doubleValue(), each.asDouble);
    // The float is expected to be the double narrowed, so the table needs no column for it.
    EXPECT_FLOAT_EQ(text.floatValue(), static_cast<float>(each.asDouble));
    EXPECT_EQ(text.boolValue(), each.asBool);
  }
}

// Whole numbers are read as C reads them, also where plain digits are read without it.
TEST(String, WholeNumbersReadAsCReadsThem) {
  for (const char* text : {"7",
                           "-7",
                           "007",
                           "+7",
                           " 7",
                           "-",
                           "",
                           "x1",
                           "12x",
                           "-0",
                           "123456789012345678",
                           "-123456789012345678",
                           "1234567890123456789",
                           "-9223372036854775808",
                           "9223372036854775807",
                           "99999999999999999999",
                           "-99999999999999999999",
                           "2147483648",
                           "-2147483649",
                           "4294967295",
                           "1e3",
                           "0x10"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    const String number(text);
    const long long expected = std::strtoll(text, nullptr, 10);
    EXPECT_EQ(number.int64Value(), expected);
    // The clamp must come before the cast: 2147483648 is expected to read as INT_MAX, where a bare
    // cast would turn it negative.
    EXPECT_EQ(number.intValue(), static_cast<int>(std::clamp<long long>(expected, INT_MIN, INT_MAX)));
    // No clamp here, only the low 32 bits: -2147483649 becomes 4294967296 - 2147483649 =
    // 2147483647.
    EXPECT_EQ(number.uintValue(), static_cast<unsigned>(expected));
  }
  // Text holding a zero stops where C's does.
  EXPECT_EQ(String(std::string("12\0"
                               "34",
                               5))
                .int64Value(),
            12);
}

TEST(String, CreateWithFormat) {
  EXPECT_EQ(String::createWithFormat("%02d:%02d %s", 5, 7, "ok")->getValue(), "05:07 ok");
  // Longer than any fixed buffer would be.
  const std::string longText(10000, 'x');
  // The two brackets add two characters, so 10002 are expected and nothing may be cut off.
  EXPECT_EQ(String::createWithFormat("[%s]", longText.c_str())->length(), longText.size() + 2);
  EXPECT_EQ(String::createWithFormat("%s", "")->getValue(), "");
}

}  // namespace
}  // namespace engine
