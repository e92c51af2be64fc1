#pragma once
// The font library behind the labels: opens font files at a pixel size, measures and renders UTF-8 text as
// coverage masks. One instance for the process, on the main thread; fonts stay open until it goes.
// A font file that cannot be opened is logged once, then measures 0 and renders nothing.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "Engine/Render/TextRaster.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontMetrics {
  int ascent = 0;    // pixels above the baseline
  int height = 0;    // ascent plus descent
  int lineSkip = 0;  // from one baseline to the next
};

class FontRasterizer {
 public:
  static FontRasterizer& shared();
  ~FontRasterizer();

  // False when the font cannot be opened.
  bool metrics(const std::string& file, int pixelSize, FontMetrics& out);
  // The width of the text as `render` would draw it without an outline.
  int measure(const std::string& file, int pixelSize, std::string_view text);
  // The text on one line, `height` rows tall. With an outline, the stroked shape: `outline` pixels wider on
  // every side, to be laid `outline` pixels up and left of the fill.
  AlphaMask render(const std::string& file, int pixelSize, int outline, std::string_view text);
  // How far the pen moves after the character.
  int advance(const std::string& file, int pixelSize, char32_t character);

 private:
  FontRasterizer();
  TTF_Font* font(const std::string& file, int pixelSize, int outline);

  bool ready_ = false;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  std::set<std::string> failed_;
};

}  // namespace engine
