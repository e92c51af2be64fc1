/*
 * Lays text out as rectangles in node units, one pair per glyph, and turns them into textured
 * quads when drawn. Initialisation and each effective setter change run relayout, which asks the
 * font for its glyphs and so also paints new ones into the atlas. The draw step repeats the layout
 * if the pixel scale has changed, then fetches the texture. Placed entries point at glyphs inside
 * the font, so the font reference and the entries have to be replaced together.
 */
#include "Engine/Render/LabelBMFont.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/CreateWith.h"
#include "Engine/Render/PixelScale.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Render/TextureRegion.h"
#include "Engine/Render/Utf8.h"

namespace engine {
LabelBMFont* LabelBMFont::create() { return createAutoreleased<LabelBMFont>(); }

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile,
                                 TextAlignment alignment) {
  return createWith<LabelBMFont>(
      [&](LabelBMFont& label) { return label.initWithString(text, fntFile, alignment); });
}

LabelBMFont::LabelBMFont() = default;
LabelBMFont::~LabelBMFont() = default;

bool LabelBMFont::init() { return initWithString("", ""); }

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile,
                                 TextAlignment alignment) {
  if (!Node::init()) return false;
  setAnchorPoint(Point(0.5f, 0.5f));
  text_ = text;
  fntFile_ = fntFile;
  alignment_ = alignment;
  relayout();
  return true;
}

void LabelBMFont::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
  if (fntFile == fntFile_) return;
  fntFile_ = fntFile;
  relayout();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  relayout();
}

void LabelBMFont::relayout() {
  // Emptied before font_ changes, because releasing the old font may free the glyphs these entries
  // point to.
  placed_.clear();
  font_ = fntFile_.empty() ? nullptr : BitmapFont::forFile(fntFile_);
  const std::string shown = utf8::sanitise(text_);
  if (!font_ || shown.empty()) {
    Node::setContentSize(Size());
    return;
  }
  // Glyphs line by line, with the pen position of each (pixels, y down from the first line's top).
  struct Pen {
    const BitmapFont::Glyph* glyph;
    int x, line;
  };
  std::vector<Pen> pens;
  // Starts with one line and adds one per break, so "a\n" is two lines high.
  std::vector<int> lineWidths{0};
  for (size_t offset = 0; offset < shown.size();) {
    const char32_t character = utf8::next(shown, offset);
    if (character == U'\n') {
      lineWidths.push_back(0);
      continue;
    }
    const BitmapFont::Glyph* glyph = font_->glyph(character);
    if (!glyph) continue;
    // The pen stands at the line's width so far: advances of 10 and 12 put the glyphs at 0 and 10
    // and leave a width of 22.
    pens.push_back({glyph, lineWidths.back(), int(lineWidths.size()) - 1});
    lineWidths.back() += glyph->advance;
  }
  const int outline = font_->outlinePixels();
  const int textWidth = *std::max_element(lineWidths.begin(), lineWidths.end());
  const int width = textWidth + 2 * outline;
  // The last line counts its full font height and the others a line skip: two lines with skip 40,
  // height 36 and outline 3 make 40 + 36 + 6 = 82 pixels.
  const int height = (int(lineWidths.size()) - 1) * font_->lineSkip() + font_->fontHeight() + 2 * outline;
  const float scale = font_->scale();
  static constexpr float kLeftShare[] = {0, 0.5f, 1};  // left, centre, right
  // Flips y and leaves pixels for node units: in a height of 82, a glyph at y = 3 and 36 high has
  // its foot at 43, or 21.5 units at scale 2.
  auto toNode = [&](int x, int y, int w, int h) {
    return Rect(x / scale, (height - y - h) / scale, w / scale, h / scale);
  };
  for (const Pen& pen : pens) {
    // Room left beside the widest line: 60 pixels within 100 leave 40, so a centred line moves
    // right by 20. Rounding down keeps glyphs on whole pixels.
    const int free = textWidth - lineWidths[pen.line];
    const int x =
        outline + pen.x + static_cast<int>(std::floor(free * kLeftShare[static_cast<int>(alignment_)]));
    const int y = outline + pen.line * font_->lineSkip();
    const BitmapFont::Glyph& g = *pen.glyph;
    placed_.push_back({toNode(x, y, g.width, g.height),
                       toNode(x - outline, y - outline, g.width + 2 * outline, g.height + 2 * outline),
                       pen.glyph});
  }
  Node::setContentSize(Size(width / scale, height / scale));
}

void LabelBMFont::draw(Renderer& renderer, const Transform& transform) {
  // The stored rectangles and glyphs belong to the old scale, so this comes before anything below
  // reads the font.
  if (font_ && font_->scale() != pixelScale()) relayout();
  if (placed_.empty()) return;
  // Size and texture are read at each draw, since other labels sharing the font may have made the
  // atlas grow since the last one.
  const TextureRegion atlas{font_->texture(),
                            Rect(0, 0, float(font_->atlasWidth()), float(font_->atlasHeight()))};
  const int outline = font_->outlinePixels();
  const Color4B color = getDisplayedColor();
  std::vector<Quad> quads;
  quads.reserve(placed_.size() * 2);
  auto add = [&](const Rect& area, int x, int y, int width, int height, Color4B tint) {
    quads.push_back(atlas.quad(area, float(x), float(y), float(x + width), float(y + height), tint));
    transformQuad(quads.back(), transform);
  };
  // Every outline under every letter, so that a neighbour's outline never covers a letter.
  if (outline > 0) {
    for (const Placed& p : placed_) {
      if (p.glyph->width <= 0) continue;
      // The outline colour is already painted in the atlas, so a white tint keeps it and just the
      // opacity follows the node.
      add(p.outline, p.glyph->outlineX, p.glyph->outlineY, p.glyph->width + 2 * outline,
          p.glyph->height + 2 * outline, Color4B{255, 255, 255, color.a});
    }
  }
  for (const Placed& p : placed_) {
    if (p.glyph->width > 0)
      add(p.fill, p.glyph->fillX, p.glyph->fillY, p.glyph->width, p.glyph->height, color);
  }
  renderer.addQuads(atlas.texture, getShaderProgram(), blend_, quads);
}

}  // namespace engine
