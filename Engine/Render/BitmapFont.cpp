/*
 * Draws glyphs into a shared atlas the first time they are asked for, with one font per
 * description file kept in a static map. A label gets its font from forFile, then calls glyph for
 * each character, which renders the masks, has place reserve room and paints them into the
 * CPU-side image. The texture call uploads that image if something was painted since the last
 * upload, so it has to follow the glyph calls. The atlas grows in height, so pixel rectangles stay
 * valid while texture coordinates must be worked out from the current size.
 */
#include "Engine/Render/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Render/Backend/FontRasterizer.h"
#include "Engine/Render/FontFace.h"
#include "Engine/Render/PixelScale.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Render/Utf8.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kPadding = 2;  // empty pixels around every glyph, so smooth sampling stays inside it
constexpr int kFirstAtlasHeight = 64;

std::map<std::string, Ref<BitmapFont>>& fonts() {
  static std::map<std::string, Ref<BitmapFont>> byFile;
  return byFile;
}

// "#rrggbb"; anything else leaves the colour as it was.
void readColor(const Dictionary* description, std::string_view key, Color3B& color) {
  const String* text = description->valueForKey(key);
  if (!text || text->length() != 7 || text->getValue()[0] != '#') return;
  unsigned value = 0;
  const char* digits = text->getCString() + 1;
  // Parsing has to stop exactly after the sixth digit, so "#12g456" is refused; "#ff8000" becomes
  // 255, 128, 0.
  if (std::from_chars(digits, digits + 6, value, 16).ptr != digits + 6) return;
  color = Color3B{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

// An absent key leaves the number as it was, and a negative one becomes 0.
void readNumber(const Dictionary* description, std::string_view key, float& number) {
  if (const String* text = description->valueForKey(key)) number = std::max(0.0f, text->floatValue());
}

}  // namespace

BitmapFont::Style BitmapFont::styleFromDictionary(const Dictionary* description) {
  Style style;
  if (!description) return style;
  if (const String* name = description->valueForKey("font")) style.fontName = name->getValue();
  readNumber(description, "size", style.size);
  readColor(description, "color", style.fill);
  // Copied before gradientBottom is read, so a description without that key gets a flat fill, not
  // a fade to the default white.
  style.fillBottom = style.fill;
  readColor(description, "gradientBottom", style.fillBottom);
  readColor(description, "outlineColor", style.outline);
  readNumber(description, "outlineWidth", style.outlineWidth);
  return style;
}

BitmapFont* BitmapFont::forFile(const std::string& fntFile) {
  const float scale = pixelScale();
  // Indexing inserts an empty entry for a new name, which is filled below. After a scale change
  // the entry is replaced, while labels that retain the old font keep it until they lay out again.
  Ref<BitmapFont>& font = fonts()[fntFile];
  if (font && font->scale_ == scale) return font.get();
  // A description read once is not read again when only the scale changed.
  const Style style = font ? font->style_ : styleFromDictionary(PropertyList::dictionaryFromFile(fntFile));
  font = Ref<BitmapFont>::adopt(new BitmapFont(style, scale));
  return font.get();
}

void BitmapFont::purgeUnused() {
  // A count of 1 means that the map holds the last reference.
  std::erase_if(fonts(), [](const auto& entry) { return entry.second->retainCount() == 1; });
}

BitmapFont::BitmapFont(const Style& style, float scale)
    : style_(style), scale_(scale), fontFile_(fontFileFor(style.fontName)) {
  pixelSize_ = std::max(1, static_cast<int>(std::lround(style.size * scale)));
  // A positive outline never rounds away: width 3 at scale 0.1 is 0.3 pixels and still gives 1.
  outline_ =
      style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * scale))) : 0;
  FontMetrics metrics;
  usable_ = FontRasterizer::shared().metrics(fontFile_, pixelSize_, metrics);
  lineSkip_ = metrics.lineSkip;
  fontHeight_ = metrics.height;
  atlas_ = RgbaImage(kAtlasWidth, kFirstAtlasHeight);
}

BitmapFont::~BitmapFont() = default;

// Packs rectangles left to right on shelves as high as their tallest entry. From empty, a 20x30
// glyph lands at (2, 2) and moves shelfX_ to 22, so the next starts at x = 24; the shelf is 32
// high, so the following shelf's glyphs start at y = 34.
void BitmapFont::place(int width, int height, int& x, int& y) {
  if (shelfX_ + width + kPadding > atlas_.width) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height + kPadding);
  // Rows are whole, so the atlas grows by appending transparent ones.
  int needed = atlas_.height;
  while (needed < y + height + kPadding) needed *= 2;
  // Height doubles until the glyph fits: 40 rows at y = 34 need 76, so 64 becomes 128. The fixed
  // width keeps the pixels already painted at their offsets.
  if (needed != atlas_.height) {
    atlas_.rgba.resize(size_t(atlas_.width) * size_t(needed) * 4, 0);
    atlas_.height = needed;
  }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) {
  if (!usable_) return nullptr;
  if (auto found = glyphs_.find(character); found != glyphs_.end()) return &found->second;
  std::string text;
  utf8::append(text, character);
  FontRasterizer& rasterizer = FontRasterizer::shared();
  const AlphaMask fill = rasterizer.render(fontFile_, pixelSize_, 0, text);
  Glyph glyph;
  glyph.advance = rasterizer.advance(fontFile_, pixelSize_, character);
  glyph.width = fill.width;
  glyph.height = fill.height;
  // A blank such as a space takes no atlas room but is still cached for its advance.
  if (fill.width > 0) {
    place(fill.width, fill.height, glyph.fillX, glyph.fillY);
    const Color4B top{style_.fill.r, style_.fill.g, style_.fill.b, 255};
    const Color4B bottom{style_.fillBottom.r, style_.fillBottom.g, style_.fillBottom.b, 255};
    paintMask(atlas_, fill, glyph.fillX, glyph.fillY, top, bottom);
    if (outline_ > 0) {
      const AlphaMask stroke = rasterizer.render(fontFile_, pixelSize_, outline_, text);
      place(stroke.width, stroke.height, glyph.outlineX, glyph.outlineY);
      paintMask(atlas_, stroke, glyph.outlineX, glyph.outlineY,
                Color4B{style_.outline.r, style_.outline.g, style_.outline.b, 255});
    }
    dirty_ = true;
  }
  // Map nodes do not move on insertion, so labels can hold this pointer while later glyphs are
  // added, as long as they retain the font.
  return &glyphs_.emplace(character, glyph).first->second;
}

Texture2D* BitmapFont::texture() {
  if (!texture_) {
    texture_ = Texture2D::createWithPixels(atlas_.rgba, atlas_.width, atlas_.height);
    countTextRaster();
  } else if (dirty_) {
    texture_->setPixels(atlas_.rgba, atlas_.width, atlas_.height);
    countTextRaster();
  }
  dirty_ = false;
  return texture_.get();
}

}  // namespace engine
