/*
 * Takes bitmap-font labels from their description file to measured sizes, drawn pixels and
 * touches. The tests write a small property list into a temporary folder and create labels from
 * its path. Labels with the same path share one font, and with it a style and an atlas texture,
 * which is what lets them draw in one batch. The drawing test depends on its order: the first draw
 * fills the atlas, and the later raster counts are compared with that state.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/LabelBMFont.h"
#include "Engine/Render/TextRaster.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Node.h"
#include "Tests/Engine/Text/TextTestSupport.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::findInk;
using test::OffscreenRenderer;
using test::within;

// The same colour as outlineColor in moneyFont(), #5a3418; the two have to change together, since
// the drawing test looks for exactly this colour.
constexpr Color3B kBrown{0x5a, 0x34, 0x18};

// A description file of our bitmap-font format, written for the test.
std::string writeFont(const std::string& name,
                      std::initializer_list<std::pair<const char*, const char*>> keys) {
  // The process id keeps test processes that run at the same time from writing over each other's
  // files.
  const auto folder = std::filesystem::temp_directory_path() / ("bmfont-tests-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Ref<Dictionary> description{Dictionary::create()};
  for (const auto& [key, value] : keys) description->setObject(String::create(value), key);
  const std::string path = (folder / name).string();
  // An EXPECT, because the fatal ASSERT macros of GoogleTest cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(PropertyList::writeToFile(description, path));
  return path;
}

std::string moneyFont() {
  return writeFont("money.fnt", {{"font", "Arial Black"},
                                 {"size", "36"},
                                 {"color", "#ffffff"},
                                 {"gradientBottom", "#ffd84d"},
                                 {"outlineColor", "#5a3418"},
                                 {"outlineWidth", "3"}});
}

TEST(LabelBMFont, ReadsItsStyleFromTheDescriptionAndSharesOneAtlasPerFile) {
  const std::string file = moneyFont();
  LabelBMFont* gold = LabelBMFont::create("12-34", file);
  LabelBMFont* title = LabelBMFont::create("ゴールド", file);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->getString(), "12-34");
  EXPECT_EQ(gold->getFntFile(), file);
  EXPECT_EQ(gold->getAnchorPoint(), Point(0.5f, 0.5f));
  // The same font object, not just an equal one. It is asserted because the following lines read
  // the style through it.
  ASSERT_EQ(gold->getFont(), title->getFont());
  const BitmapFont::Style& style = gold->getFont()->style();
  EXPECT_EQ(style.fontName, "Arial Black");
  EXPECT_EQ(style.size, 36);
  EXPECT_EQ(style.fill, colors::kWhite);
  EXPECT_EQ(style.fillBottom, (Color3B{0xff, 0xd8, 0x4d}));
  EXPECT_EQ(style.outline, kBrown);
  EXPECT_EQ(style.outlineWidth, 3);

  // Measured at once; a longer text is wider, a second line taller.
  const Size one = gold->getContentSize();
  EXPECT_GT(one.width, 0);
  // The size is checked with no draw in between, so setString() has to measure the new text itself
  // or when the size is asked for.
  gold->setString("12-345");
  EXPECT_GT(gold->getContentSize().width, one.width);
  gold->setString("12\n34");
  EXPECT_GT(gold->getContentSize().height, one.height * 1.5f);
}

TEST(LabelBMFont, AMissingDescriptionIsNamedAndDrawsInTheDefaultStyle) {
  // The text is a pattern, so the dot is escaped to match a real dot.
  test::ExpectLogged missing("nowhere\\.fnt");
  LabelBMFont* label = LabelBMFont::create("100", "Fonts/nowhere.fnt");
  LabelBMFont* again = LabelBMFont::create("200", "Fonts/nowhere.fnt");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getFont()->style(), BitmapFont::Style());
  EXPECT_EQ(label->getFont(), again->getFont());
  EXPECT_GT(label->getContentSize().width, 0);
  // Two labels ask for the missing file but it is reported once: the default font is shared under
  // that path like a loaded one.
  EXPECT_EQ(missing.count(), 1);

  // A cut UTF-8 sequence at the end is left out.
  label->setString("100\xE3\x81");
  // The byte E3 opens a three-byte character and just one more byte follows, so there is no glyph
  // to add and the size must equal that of plain "100".
  LabelBMFont* clean = LabelBMFont::create("100", "Fonts/nowhere.fnt");
  EXPECT_EQ(label->getContentSize(), clean->getContentSize());
}

TEST(LabelBMFont, DrawsAsOneBatchWithOutlinesUnderAGradientFill) {
  const std::string file = moneyFont();
  OffscreenRenderer offscreen;
  Ref<Node> root{Node::create()};
  LabelBMFont* digits = LabelBMFont::create("1234567890", file);
  LabelBMFont* title = LabelBMFont::create("クリスタル", file);
  digits->setPosition(Point(320, 600));
  title->setPosition(Point(320, 400));
  root->addChild(digits);
  root->addChild(title);
  const test::Pixels frame = offscreen.draw(root);
  EXPECT_EQ(offscreen.renderer().stats().drawCalls, 1u);
  EXPECT_EQ(digits->getFont()->texture(), title->getFont()->texture());

  // An exact match, so edge pixels blended with another colour do not count as outline.
  auto isBrown = [](Color4B c) { return c.r == kBrown.r && c.g == kBrown.g && c.b == kBrown.b; };
  const test::Ink outline = findInk(frame, isBrown);
  EXPECT_GT(outline.count, 500);
  // The outline has to fit inside the measured boxes, so the label's size must allow for its
  // width.
  const Rect boxes = digits->boundingBox().unionWithRect(title->boundingBox());
  EXPECT_TRUE(within(outline.bounds, boxes));
  // The fill runs from white at the top of the letters to yellow at their foot: less blue further down.
  const Rect box = digits->boundingBox();
  auto meanBlue = [&](float from, float to) {
    float sum = 0;
    int count = 0;
    for (int y = int(box.getMinY() + from * box.size.height); y < int(box.getMinY() + to * box.size.height);
         ++y) {
      for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
        const Color4B c = frame.at(x, y);
        // White and #ffd84d both have red 255, while the brown outline has 90. Red therefore picks
        // out the fill, and the blue that falls from 255 to 77 measures the gradient.
        if (c.r < 240) continue;  // only the lettering
        sum += c.b;
        ++count;
      }
    }
    // A band without lettering gives -1, which no real mean can be, so the assertion below can
    // tell it from a dark one.
    return count > 0 ? sum / float(count) : -1.0f;
  };
  // Fractions of the box height counted from the bottom. The two bands do not overlap and stay
  // clear of the box's edges.
  const float upper = meanBlue(0.55f, 0.8f), lower = meanBlue(0.2f, 0.45f);
  ASSERT_GE(lower, 0);
  EXPECT_GT(upper, lower + 30);

  // Glyphs already in the atlas cost no new raster.
  const unsigned rasters = textRasterCount();
  // The same ten digits in another order, so each glyph is already in the atlas.
  digits->setString("0987654321");
  offscreen.draw(root);
  EXPECT_EQ(textRasterCount(), rasters);
  EXPECT_EQ(offscreen.renderer().stats().textUploads, 0u);
  digits->setString("ダイヤ");
  offscreen.draw(root);
  // Three new glyphs cost one raster: what a text lacks is rasterised together, not glyph by
  // glyph.
  EXPECT_EQ(textRasterCount(), rasters + 1);
}

// The way the game's number picker is made: a bitmap-font label that also takes touches.
class TouchableNumber : public LabelBMFont, public TouchDelegate {
 public:
  bool onTouchBegan(Touch* touch, Event*) override {
    // boundingBox() is in the parent's space, so the touch is converted to that space and not to
    // the label's own.
    const Point local = getParent()->convertToNodeSpace(touch->getLocation());
    return boundingBox().containsPoint(local);
  }
  void onTouchEnded(Touch*, Event*) override { setString(std::to_string(++taps_)); }

 private:
  int taps_ = 0;
};

TEST(LabelBMFont, ASubclassTakesTouchesLikeAnyNode) {
  const std::string file = moneyFont();
  Ref<Node> root{Node::create()};
  // Built by hand, since create() is called for LabelBMFont objects and the touch methods need
  // this subclass.
  Ref<TouchableNumber> number = Ref<TouchableNumber>::adopt(new TouchableNumber());
  ASSERT_TRUE(number->initWithString("0", file));
  number->setPosition(Point(200, 300));
  root->addChild(number);
  Ref<TouchDispatcher> touches = Ref<TouchDispatcher>::adopt(new TouchDispatcher());
  touches->addTargetedDelegate(number.get(), 0, true);
  touches->touchBegan(1, Point(200, 300));
  touches->touchEnded(1, Point(200, 300));
  // Far outside the label, so onTouchBegan() returns false and the end of this touch is not
  // delivered. The count stays at 1.
  touches->touchBegan(2, Point(500, 800));
  touches->touchEnded(2, Point(500, 800));
  EXPECT_EQ(number->getString(), "1");
  touches->removeDelegate(number.get());
}

}  // namespace
}  // namespace engine
