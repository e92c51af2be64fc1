/*
 * Builds style files and pictures from fragments of SVG, runs the Inliner over a picture and
 * searches the text that results. A test first calls addStyle, which writes a file and loads it
 * into the shared styles_, and then inlined, which parses, inlines and prints one picture. The
 * tests cover copied definitions, expanded templates, the place of the CSS, and what is refused.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Tests/Tools/ExpectFailure.h"
#include "Tools/SvgInline/Error.h"
#include "Tools/SvgInline/Inliner.h"
#include "Tools/SvgInline/StyleLibrary.h"

namespace svginline {
namespace {

constexpr const char* kSvgStart = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)~";

// Writes style files and pictures into a folder of the test's own, and inlines pictures against the styles.
class InlinerTest : public testing::Test {
 protected:
  // The process id keeps parallel test programs apart; the destructor removes the folder, so the
  // next test in the same process starts with an empty one.
  InlinerTest() : folder_(std::filesystem::path(testing::TempDir()) / fmt::format("svginline-{}", getpid())) {
    std::filesystem::create_directories(folder_);
  }
  ~InlinerTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path write(const std::string& name, const std::string& body) {
    const std::filesystem::path file = folder_ / name;
    // The unnamed stream is closed at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(file) << kSvgStart << body << "</svg>";
    return file;
  }

  void addStyle(const std::string& body) {
    // The counter goes up first, so a test's first file is style1.svg, a name that a message
    // further down is checked against.
    styles_.load(write(fmt::format("style{}.svg", ++styleCount_), body));
  }

  // Passing another start replaces the root tag, which lets a case leave out or spoil the
  // picture's size.
  std::string inlined(const std::string& body, const char* start = kSvgStart) {
    pugi::xml_document picture;
    const std::string text = std::string(start) + body + "</svg>";
    // parse_ws_pcdata keeps text made of white space alone, which the default parsing drops.
    EXPECT_TRUE(picture.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    Inliner(styles_).inlineInto(picture);
    std::ostringstream out;
    // Raw output adds no indentation or line breaks, so the tests can search for several nested
    // elements as one string.
    picture.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
  }

  StyleLibrary styles_;

 private:
  std::filesystem::path folder_;
  int styleCount_ = 0;
};

TEST_F(InlinerTest, CopiesWhatIsReferredToAndWhatThatRefersTo) {
  // A chain of three: leaf is filled with shade, through a quoted url, and shade refers on to
  // base. Nothing refers to unused, so it must stay out, and #own is found in the picture itself.
  addStyle(R"~(<defs><linearGradient id="base"><stop stop-color="#fff"/></linearGradient>)~"
           R"~(<linearGradient id="shade" href="#base"/><radialGradient id="unused"/></defs>)~"
           R"~(<g id="leaf"><path d="M0 0h4" fill="url('#shade')"/></g>)~");
  const std::string out =
      inlined(R"~(<rect id="own" width="9" height="9"/><use href="#leaf"/><use href="#own"/>)~");
  EXPECT_NE(out.find(R"~(<g id="leaf">)~"), std::string::npos) << out;
  EXPECT_NE(out.find(R"~(id="shade")~"), std::string::npos) << out;
  EXPECT_NE(out.find(R"~(id="base")~"), std::string::npos) << out;
  EXPECT_EQ(out.find("unused"), std::string::npos) << out;
  // The definitions must come directly after the root's opening tag, ahead of the drawing that
  // uses them.
  EXPECT_EQ(out.find("<defs>"), out.find("<svg") + std::string(kSvgStart).size()) << out;
}

TEST_F(InlinerTest, ExpandsTemplatesAtTheSizeOfTheirUse) {
  // button uses gloss before gloss is defined, so the order of templates in a style file must not
  // matter.
  addStyle(R"~(<linearGradient id="candy-pink"/><linearGradient id="candy-green"/>)~"
           R"~(<symbol id="button" width="80" height="40" data-colour="green">)~"
           R"~(<rect width="{w-3}" height="{h-3}" rx="{h/2}" fill="url(#candy-{colour})"/>)~"
           R"~(<use href="#gloss" width="{w-20}" height="8"/></symbol>)~"
           R"~(<symbol id="gloss"><rect width="{w}" height="{h}"/></symbol>)~");
  const std::string out = inlined(
      R"~(<use href="#button" x="10" y="5" width="200" class="big" transform="scale(2)" data-colour="pink"/>)~"
      R"~(<use href="#button"/>)~");
  // The use gives a width of 200 but no height, so h is the symbol's own 40: 200 - 3 = 197, 40 - 3
  // = 37 and 40 / 2 = 20. The nested gloss gets its w from the outer one, 200 - 20 = 180. The
  // position turns into a translate placed after the use's own transform, so the scale applies to
  // it as well.
  EXPECT_NE(out.find(R"~(<g class="big" transform="scale(2) translate(10 5)"><rect width="197" height="37" )~"
                     R"~(rx="20" fill="url(#candy-pink)"/><g><rect width="180" height="8"/></g></g>)~"),
            std::string::npos)
      << out;
  // With nothing given, the symbol's own width, height and data-colour apply: 80 - 3 = 77, and
  // green.
  EXPECT_NE(out.find(R"~(<g><rect width="77" height="37" rx="20" fill="url(#candy-green)"/>)~"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("<use"), std::string::npos) << out;
  EXPECT_EQ(out.find("<symbol"), std::string::npos) << out;
}

TEST_F(InlinerTest, PutsTheSharedCssFirst) {
  addStyle("<style>.lettering { font-weight: 800; }</style>");
  // Of two CSS rules with equal specificity the later one wins, so the shared rule must come first
  // for a picture to override it.
  const std::string out = inlined(R"~(<style>.lettering { font-weight: 400; }</style>)~");
  // A missing "800" fails here too, because npos is larger than a found position.
  EXPECT_LT(out.find("800"), out.find("400")) << out;
}

TEST_F(InlinerTest, AddsTheXlinkNamespaceWhenACopyNeedsIt) {
  addStyle(R"~(<g id="dot"><circle r="2"/></g><g id="dots"><use xlink:href="#dot" )~"
           R"~(xmlns:xlink="http://www.w3.org/1999/xlink"/></g>)~");
  // The picture's root does not declare the xlink prefix; an output that used it undeclared would
  // be refused by namespace-aware XML readers.
  const std::string out = inlined(R"~(<use href="#dots"/>)~");
  EXPECT_NE(out.find(R"~(xmlns:xlink="http://www.w3.org/1999/xlink")~"), std::string::npos) << out;
}

TEST_F(InlinerTest, RefusesWhatWouldDrawWrongly) {
  // sized has no width of its own to fall back on, and loop refers to itself, which has to end in
  // an error and not in endless expansion.
  addStyle(
      R"~(<symbol id="sized"><rect width="{w}"/></symbol><symbol id="loop"><use href="#loop"/></symbol>)~"
      R"~(<g id="shared"/>)~");
  struct Case {
    const char* body;
    const char* start;
    const char* reason;
  };
  // The two emoji lie on either side of U+FFFF, so both four-byte and three-byte UTF-8 are tried.
  // The last two cases have an empty body, as their fault is in the root tag.
  const Case cases[] = {
      {R"~(<rect fill="url(#nowhere)"/>)~", kSvgStart, "#nowhere is defined neither here nor in the styles"},
      {R"~(<g id="shared"/>)~", kSvgStart, "#shared is already a shared definition"},
      {R"~(<use href="#sized"/>)~", kSvgStart, "template #sized: in {w}: w is not given"},
      {R"~(<use href="#loop"/>)~", kSvgStart, "do they use each other?"},
      {"<text>りんご🍎</text>", kSvgStart, "U+1F34E is an emoji"},
      {"<text>きらきら✨</text>", kSvgStart, "U+2728 is an emoji"},
      {"", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100">)~", "needs a height in pixels"},
      {"", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="9">)~",
       "needs a width in pixels"},
  };
  for (const Case& c : cases) {
    tooltests::expectFailure<Error>([&] { inlined(c.body, c.start); }, c.reason, c.body);
  }
}

TEST_F(InlinerTest, AcceptsSymbolsThatOnlyLookLikeEmoji) {
  // The counterpart to the emoji cases: refusing whatever is outside ASCII would fail here.
  EXPECT_NE(inlined("<text>♪★♥！</text>").find("♪★♥！"), std::string::npos);
}

TEST_F(InlinerTest, StylesMustKeepEachIdOnceAndAtTheTop) {
  addStyle(R"~(<g id="twice"/>)~");
  struct Case {
    const char* body;
    const char* reason;
  };
  // An id inside defs counts as being at the top, so the first case fails for the duplicate alone.
  // The first message stops at "style" because the number after it depends on how many files were
  // written. The unfinished tag makes the file malformed, and the message need only name the file.
  const Case cases[] = {
      {R"~(<defs><g id="twice"/></defs>)~", "#twice is defined in both style1.svg and style"},
      {R"~(<symbol id="outer"><rect id="deep"/></symbol>)~", "#deep is inside another definition"},
      {"<svg", "style"},
  };
  for (const Case& c : cases) {
    tooltests::expectFailure<Error>([&] { addStyle(c.body); }, c.reason, c.body);
  }
}

}  // namespace
}  // namespace svginline
