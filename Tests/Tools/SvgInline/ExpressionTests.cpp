/*
 * Runs substitute over small texts with one fixed set of variables. One table pairs texts with
 * their results, the other pairs faulty texts with a part of the error message.
 */
#include <string>

#include <gtest/gtest.h>

#include "Tests/Tools/ExpectFailure.h"
#include "Tools/SvgInline/Error.h"
#include "Tools/SvgInline/Expression.h"

namespace svginline {
namespace {

// Values are text, and need to be numbers only where arithmetic uses them: colour and label can be
// filled in as they are, but {colour+1} is an error.
const Variables kVariables = {
    {"w", "300"}, {"size", "58"}, {"tail", "36"}, {"colour", "pink"}, {"label", "はじめる"}};

TEST(Expression, FillsArithmeticAndNames) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Covers precedence, signs and number format: {-tail-16} is (-36) - 16 = -52, {2*(w+tail)-w} is
  // 2 * 336 - 300 = 372, 1/3 is cut to three decimals and 300 * 0.41 prints without a fraction.
  const Case cases[] = {
      {"{w-24}", "276"},
      {"{(w-9)/2}", "145.5"},
      {"{-tail-16}", "-52"},
      {"{tail*-0.45}", "-16.2"},
      {"{w*0.41}", "123"},
      {"{ size / 4 }", "14.5"},
      {"{1/3}", "0.333"},
      {"{2*(w+tail)-w}", "372"},
      {"M{w} {tail}h{-w}", "M300 36h-300"},
      {"url(#candy-{colour})", "url(#candy-pink)"},
      {"{label}", "はじめる"},
      {"{w-w}", "0"},
      {"no braces at all", "no braces at all"},
  };
  for (const Case& c : cases) EXPECT_EQ(substitute(c.text, kVariables), c.expected) << c.text;
}

TEST(Expression, NamesWhatIsWrong) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // {w w} shows that a complete expression must reach the closing brace.
  const Case cases[] = {
      {"{x+1}", "x is not given"},           {"{colour+1}", "colour is not a number"},
      {"{w/0}", "division by zero"},         {"{w", "unclosed"},
      {"{w w}", "unexpected text"},          {"{(w+1}", "missing )"},
      {"{}", "expected a number or a name"},
  };
  for (const Case& c : cases) {
    tooltests::expectFailure<Error>([&] { substitute(c.text, kVariables); }, c.reason, c.text);
  }
}

}  // namespace
}  // namespace svginline
