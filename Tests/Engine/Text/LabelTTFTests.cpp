#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Render/Backend/FontRasterizer.h"
#include "Engine/Render/FontFace.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/PixelScale.h"
#include "Engine/Render/TextRaster.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Node.h"
#include "Tests/Engine/Text/TextTestSupport.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::findInk;
using test::isBright;
using test::OffscreenRenderer;
using test::within;

const std::string kNotice = "本日のメンテナンスは終了しました。ご協力ありがとうございました！また遊んでね。";
constexpr Color3B kBrown{0x5a, 0x34, 0x18};

// A label placed in a parent that the offscreen renderer draws as its whole frame.
struct Stage {
  Ref<Node> root{Node::create()};
  LabelTTF* add(LabelTTF* label, Point position = Point(320, 480)) {
    label->setPosition(position);
    root->addChild(label);
    return label;
  }
};

TEST(FontFace, EveryFontNameMapsToTheGameFontAndHeavyNamesToItsBoldFace) {
  const std::string regular = fontFileFor("Helvetica");
  const std::string bold = fontFileFor("Helvetica-Bold");
  EXPECT_TRUE(std::filesystem::exists(regular)) << regular;
  EXPECT_TRUE(std::filesystem::exists(bold)) << bold;
  EXPECT_NE(regular, bold);
  EXPECT_EQ(fontFileFor("Arial"), regular);
  EXPECT_EQ(fontFileFor(""), regular);
  EXPECT_EQ(fontFileFor("Arial Black"), bold);
  EXPECT_EQ(fontFileFor("HiraKakuProN-W6"), bold);
}

TEST(LabelTTF, ReadsBackItsStyleAndMeasuresAWrappedBoxAtOnce) {
  LabelTTF* label = LabelTTF::create(kNotice, "Helvetica-Light", 26, Size(300, 0), TextAlignment::kLeft);
  ASSERT_NE(label, nullptr);
  label->setColor(Color3B{0, 22, 255});
  EXPECT_EQ(label->getString(), kNotice);
  EXPECT_EQ(label->getFontName(), "Helvetica-Light");
  EXPECT_EQ(label->getFontSize(), 26);
  EXPECT_EQ(label->getDimensions(), Size(300, 0));
  EXPECT_EQ(label->getColor(), (Color3B{0, 22, 255}));
  EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::kLeft);
  EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));

  // Measured before anything is drawn: the width of the box, the height of the lines.
  const std::vector<std::string>& lines = label->getLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(label->getContentSize().width, 300);
  FontMetrics metrics;
  ASSERT_TRUE(FontRasterizer::shared().metrics(fontFileFor("Helvetica-Light"), 26, metrics));
  EXPECT_EQ(label->getContentSize().height, float((lines.size() - 1) * metrics.lineSkip + metrics.height));
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(FontRasterizer::shared().measure(fontFileFor("Helvetica-Light"), 26, line), 300) << line;
    EXPECT_NE(line.rfind("。", 0), 0u) << "a line starts with a full stop: " << line;
    EXPECT_NE(line.rfind("！", 0), 0u) << "a line starts with an exclamation mark: " << line;
    joined += line;
  }
  EXPECT_EQ(joined, kNotice);

  // A wider box takes fewer lines; the height follows at once.
  const float tall = label->getContentSize().height;
  label->setDimensions(Size(600, 0));
  EXPECT_LT(label->getContentSize().height, tall);
  EXPECT_EQ(label->getContentSize().width, 600);
}

TEST(LabelTTF, ToleratesAUtf8SequenceCutAtTheEnd) {
  // A name cut to a byte count in the middle of its last character.
  const std::string cut = std::string("ゆうしゃ") + "\xE3\x81";
  LabelTTF* label = LabelTTF::create(cut, "Helvetica", 24);
  LabelTTF* whole = LabelTTF::create("ゆうしゃ", "Helvetica", 24);
  EXPECT_EQ(label->getString(), cut);
  EXPECT_EQ(label->getLines(), std::vector<std::string>{"ゆうしゃ"});
  EXPECT_EQ(label->getContentSize(), whole->getContentSize());
  EXPECT_TRUE(label->updateTexture());
  label->setString("\xE3");
  EXPECT_EQ(label->getContentSize(), Size());
  EXPECT_FALSE(label->updateTexture());
}

TEST(LabelTTF, FullWidthSignsTheFontLacksAreDrawnAsTheirLookAlikes) {
  // An unranked player's rank and score are full-width dashes; the game font has the minus sign instead.
  const std::string file = fontFileFor("Helvetica");
  FontRasterizer& fonts = FontRasterizer::shared();
  EXPECT_EQ(fonts.measure(file, 26, "－－"), fonts.measure(file, 26, "−−"));
  EXPECT_EQ(fonts.measure(file, 26, "＋1"), fonts.measure(file, 26, "+1"));
  EXPECT_EQ(fonts.advance(file, 26, U'－'), fonts.advance(file, 26, U'−'));
  const AlphaMask dashes = fonts.render(file, 26, 0, "－－");
  const AlphaMask minus = fonts.render(file, 26, 0, "−−");
  EXPECT_EQ(dashes.alpha, minus.alpha);
  EXPECT_NE(fonts.render(file, 26, 0, "□").alpha, dashes.alpha);
}

TEST(LabelTTF, DrawsWrappedJapaneseInsideItsBox) {
  OffscreenRenderer offscreen;
  Stage stage;
  LabelTTF* label =
      stage.add(LabelTTF::create(kNotice, "Helvetica", 28, Size(360, 0), TextAlignment::kCenter));
  const test::Ink ink = findInk(offscreen.draw(stage.root), isBright);
  const Rect box = label->boundingBox();
  EXPECT_GT(ink.count, 2000);
  EXPECT_TRUE(within(ink.bounds, box)) << "ink " << ink.bounds.origin.x << "," << ink.bounds.origin.y << " "
                                       << ink.bounds.size.width << "x" << ink.bounds.size.height;
  // The lines fill the box: ink reaches near its top and bottom, and wider than half of it.
  EXPECT_LT(box.getMaxY() - ink.bounds.getMaxY(), 12);
  EXPECT_LT(ink.bounds.getMinY() - box.getMinY(), 12);
  EXPECT_GT(ink.bounds.size.width, 180);
}

TEST(LabelTTF, AlignsItsTextInAFixedBox) {
  struct Case {
    TextAlignment horizontal;
    VerticalTextAlignment vertical;
    float expectX, expectY;  // where the ink's centre lies, as a share of the box from its bottom left
  };
  const Case cases[] = {
      {TextAlignment::kLeft, VerticalTextAlignment::kTop, 0, 1},
      {TextAlignment::kCenter, VerticalTextAlignment::kCenter, 0.5f, 0.5f},
      {TextAlignment::kRight, VerticalTextAlignment::kBottom, 1, 0},
      {TextAlignment::kLeft, VerticalTextAlignment::kBottom, 0, 0},
      {TextAlignment::kRight, VerticalTextAlignment::kTop, 1, 1},
  };
  OffscreenRenderer offscreen;
  for (const Case& c : cases) {
    Stage stage;
    LabelTTF* label =
        stage.add(LabelTTF::create("あいう", "Helvetica", 30, Size(400, 200), c.horizontal, c.vertical));
    const test::Ink ink = findInk(offscreen.draw(stage.root), isBright);
    const Rect box = label->boundingBox();
    ASSERT_GT(ink.count, 100);
    EXPECT_TRUE(within(ink.bounds, box));
    // The ink's centre, expected at the box's edge less half the ink (and a few pixels of font bearings).
    const float centreX = ink.bounds.getMidX(), centreY = ink.bounds.getMidY();
    const float wantX =
        box.getMinX() + ink.bounds.size.width / 2 + c.expectX * (box.size.width - ink.bounds.size.width);
    const float wantY =
        box.getMinY() + ink.bounds.size.height / 2 + c.expectY * (box.size.height - ink.bounds.size.height);
    EXPECT_NEAR(centreX, wantX, 6) << int(c.horizontal) << "/" << int(c.vertical);
    // Vertically the font's own space above and below its glyphs (about 0.4 em) comes in too.
    EXPECT_NEAR(centreY, wantY, 14) << int(c.horizontal) << "/" << int(c.vertical);
  }
}

TEST(LabelTTF, AnOutlineIsStackedUnderTheLetteringAndTheColourTintsOnlyTheLettering) {
  OffscreenRenderer offscreen;
  Stage stage;
  LabelTTF* plain = stage.add(LabelTTF::create("コンボ", "Helvetica-Bold", 40), Point(320, 700));
  LabelTTF* outlined = stage.add(LabelTTF::create("コンボ", "Helvetica-Bold", 40), Point(320, 300));
  outlined->enableStroke(kBrown, 4);
  EXPECT_TRUE(outlined->isStrokeEnabled());
  EXPECT_EQ(outlined->getStrokeColor(), kBrown);
  EXPECT_EQ(outlined->getStrokeSize(), 4);
  // The outline widens the label by its width on every side.
  EXPECT_NEAR(outlined->getContentSize().width, plain->getContentSize().width + 8, 1);

  auto isBrown = [](Color4B c) { return c.r == kBrown.r && c.g == kBrown.g && c.b == kBrown.b; };
  test::Pixels frame = offscreen.draw(stage.root);
  const test::Ink brownInk = findInk(frame, isBrown);
  EXPECT_GT(brownInk.count, 300);
  EXPECT_TRUE(within(brownInk.bounds, outlined->boundingBox()));
  EXPECT_GT(findInk(frame, isBright).count, 300);

  // Yellow lettering: the outline stays brown.
  outlined->setColor(Color3B{255, 216, 77});
  plain->setVisible(false);
  frame = offscreen.draw(stage.root);
  EXPECT_NEAR(findInk(frame, isBrown).count, brownInk.count, brownInk.count / 20);
  auto isYellow = [](Color4B c) { return c.r == 255 && c.g == 216 && c.b == 77; };
  EXPECT_GT(findInk(frame, isYellow).count, 300);
  EXPECT_EQ(findInk(frame, isBright).count, 0);
}

TEST(LabelTTF, UnchangedTextIsNotRasterisedAgain) {
  OffscreenRenderer offscreen;
  Stage stage;
  LabelTTF* label =
      stage.add(LabelTTF::create("スコア 100", "Helvetica", 24, Size(200, 0), TextAlignment::kLeft));
  const unsigned start = textRasterCount();
  offscreen.draw(stage.root);
  EXPECT_EQ(textRasterCount(), start + 1);
  EXPECT_EQ(offscreen.renderer().stats().textUploads, 1u);

  // The same text and style again, a new colour and opacity, a move: nothing to rasterise.
  label->setString("スコア 100");
  label->setFontName("Helvetica");
  label->setFontSize(24);
  label->setDimensions(Size(200, 0));
  label->setColor(Color3B{255, 0, 0});
  label->setOpacity(128);
  label->setPosition(Point(100, 100));
  offscreen.draw(stage.root);
  // Changed and changed back between two frames: what is shown did not change.
  label->setString("スコア 200");
  label->setString("スコア 100");
  offscreen.draw(stage.root);
  EXPECT_EQ(textRasterCount(), start + 1);
  EXPECT_EQ(offscreen.renderer().stats().textUploads, 0u);

  // A real change rasterises once, however often it is drawn.
  label->setString("スコア 300");
  offscreen.draw(stage.root);
  offscreen.draw(stage.root);
  EXPECT_EQ(textRasterCount(), start + 2);
  label->setFontSize(30);
  offscreen.draw(stage.root);
  EXPECT_EQ(textRasterCount(), start + 3);
  EXPECT_EQ(offscreen.renderer().stats().textUploads, 1u);
}

TEST(LabelTTF, RasterisesAtThePixelScaleWithTheSameDesignSize) {
  LabelTTF* label = LabelTTF::create("ようこそ", "Helvetica", 24, Size(240, 0), TextAlignment::kCenter);
  ASSERT_TRUE(label->updateTexture());
  const Size designSize = label->getContentSize();
  const int pixelsWide = label->getTexture()->getPixelsWide();
  EXPECT_EQ(pixelsWide, 240);

  setPixelScale(2);
  ASSERT_TRUE(label->updateTexture());
  EXPECT_EQ(label->getTexture()->getPixelsWide(), 2 * pixelsWide);
  EXPECT_EQ(label->getContentSize().width, designSize.width);
  EXPECT_NEAR(label->getContentSize().height, designSize.height, 1.5f);

  // Drawn in a window twice the design size, the text lands where it did, in twice as many pixels.
  OffscreenRenderer offscreen(1280, 1920);
  Stage stage;
  stage.add(label);
  const test::Ink ink = findInk(offscreen.draw(stage.root), isBright);
  const Rect box = label->boundingBox();
  EXPECT_TRUE(within(ink.bounds, Rect(box.origin * 2, Size(box.size.width * 2, box.size.height * 2)), 2));
  setPixelScale(1);
}

}  // namespace
}  // namespace engine
