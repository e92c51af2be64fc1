// Reading the string table as the game does, and the arguments of printf formats.

#include <gtest/gtest.h>

#include "Tests/Data/Checker/PrintfFormat.h"
#include "Tests/Data/Checker/StringTable.h"

namespace datacheck::test {
namespace {

// The result has one letter for each argument the format consumes, in order. "%*d" gives "dd", as
// the width is an argument too.
TEST(FormatArguments, NameEachConversion) {
  const struct {
    const char* format;
    // An empty string means a valid format without arguments, as for "100%%"; nullopt means no
    // valid format, as for "50%", where nothing follows the percent sign.
    std::optional<std::string> arguments;
  } cases[] = {
      {"タワー%d階", "d"},
      {"%s は %d 連勝", "sd"},
      {"100%%", ""},
      {"%02d:%02d", "dd"},
      {"%-5s|%.2f|%x|%c|%ld|%*d", "sfuuldd"},
      {"50%", std::nullopt},
      {"100%s", "s"},
      {"%n", std::nullopt},
      {"%y", std::nullopt},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(formatArguments(c.format), c.arguments) << c.format;
}

TEST(StringTable, ReadsAsTheGameAndFlagsWhatItWouldChange) {
  // Key a comes twice, b holds a raw line break and c has no jp.
  const char* xml =
      "<?xml version=\"1.0\"?>\n<localization>\n"
      "  <text key=\"a\" jp=\"一行目&#10;二行目\"/>\n"
      "  <text key=\"b\" jp=\"一行目\n二行目\"/>\n"
      "  <text key=\"a\" jp=\"あとの方\"/>\n"
      "  <text key=\"c\"/>\n"
      "</localization>\n";
  Findings findings;
  const StringTable table = StringTable::parse(xml, "table", findings);
  ASSERT_NE(table.text("a"), nullptr);
  // The later entry wins, though the repeat is reported.
  EXPECT_EQ(*table.text("a"), "あとの方");
  EXPECT_EQ(*table.text("b"), "一行目 二行目");  // the reader turns the line break into a space
  EXPECT_FALSE(table.contains("c"));
  EXPECT_TRUE(findings.has("\"b\"", "&#10;"));
  // A line break written as a character reference survives reading, so it is not flagged.
  EXPECT_FALSE(findings.has("\"a\"", "&#10;"));
  EXPECT_TRUE(findings.has("\"a\"", "twice"));
  EXPECT_TRUE(findings.has("\"c\"", "no \"jp\""));
  // One finding each for a, b and c, and nothing beyond them.
  EXPECT_EQ(findings.size(), 3u) << findings.text();
}

TEST(StringTable, NeedsItsRoot) {
  Findings findings;
  StringTable::parse("<strings/>", "table", findings);
  EXPECT_TRUE(findings.has("table", "localization"));
  // The root is never closed, so this fails as XML, before its name could matter.
  StringTable::parse("<localization>", "broken", findings);
  EXPECT_TRUE(findings.has("broken", "not readable"));
}

}  // namespace
}  // namespace datacheck::test
