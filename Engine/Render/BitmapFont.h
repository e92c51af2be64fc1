#pragma once
// A bitmap font: the style that a ".fnt" description file names, and the glyph atlas drawn in that style.
// Glyphs are rendered through the text labels' font path the first time a label shows them, and packed
// into one texture, so a bitmap-font label is one batch of quads from that texture.
//
// The description is a property list of our own:
//   font           font name (any name maps to the game's font; heavy names to its extra-bold face)
//   size           font size in design units
//   color          fill colour "#rrggbb"; with gradientBottom the top of a vertical gradient
//   gradientBottom optional: the fill colour at the foot of the glyphs
//   outlineColor   "#rrggbb"
//   outlineWidth   in design units; 0 or absent for none
// A missing or unreadable description logs its name and draws in the default style.
//
// Fonts are shared through `BitmapFont::forFile`, which keeps one per description at the current pixel scale;
// labels retain the font they draw with.

#include <map>
#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/TextRaster.h"

namespace engine {

class Dictionary;
class Texture2D;

class BitmapFont : public Object {
 public:
  struct Style {
    std::string fontName = "M PLUS 2 Bold";
    float size = 32;
    Color3B fill = colors::kWhite;
    Color3B fillBottom = colors::kWhite;
    Color3B outline{0x5a, 0x34, 0x18};  // the warm brown of the look
    float outlineWidth = 3;
    bool operator==(const Style&) const = default;
  };

  // Pixel rectangles in the atlas (y down) and the placement of one character, in pixels of the atlas.
  struct Glyph {
    int fillX = 0, fillY = 0, width = 0, height = 0;  // the lettering, `height` = the font's height
    int outlineX = 0, outlineY = 0;                   // the stroke: outline pixels bigger on every side
    int advance = 0;
  };

  // The font for a description file at the current pixel scale.
  static BitmapFont* forFile(const std::string& fntFile);
  // Drops fonts that no label uses.
  static void purgeUnused();
  // Reads a description; what it does not give keeps the default.
  static Style styleFromDictionary(const Dictionary* description);

  ~BitmapFont() override;

  const Style& style() const { return style_; }
  float scale() const { return scale_; }
  int outlinePixels() const { return outline_; }
  int lineSkip() const { return lineSkip_; }
  int fontHeight() const { return fontHeight_; }
  // Renders the glyph into the atlas when it is new; null when the font cannot draw at all.
  const Glyph* glyph(char32_t character);
  // The atlas with every glyph asked for so far.
  Texture2D* texture();
  int atlasWidth() const { return atlas_.width; }
  int atlasHeight() const { return atlas_.height; }

 private:
  BitmapFont(const Style& style, float scale);
  void place(int width, int height, int& x, int& y);

  Style style_;
  float scale_ = 1;
  std::string fontFile_;
  int pixelSize_ = 0, outline_ = 0, lineSkip_ = 0, fontHeight_ = 0;
  bool usable_ = false;
  std::map<char32_t, Glyph> glyphs_;
  RgbaImage atlas_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;  // where the next glyph goes
  Ref<Texture2D> texture_;
  bool dirty_ = false;
};

}  // namespace engine
