#pragma once
// A text label drawn with the game's font: any font name and size, an optional fixed box with horizontal and
// vertical alignment, wrapping (Japanese included) and an optional outline stacked under the lettering.
// Owned like any node; its texture is its own.
//
// - The layout is measured as soon as the text or the style changes, so the content size is known right
//   after `setString`; a box with a width and a height of 0 takes the height of the wrapped text.
// - The pixels are made only when the label is drawn (or `updateTexture` is called), and only when what they
//   show has changed: setting the same text or style again rasterises nothing.
// - The colour (`setColor`) tints the lettering, not the outline, and costs no new raster.
// - Text is rasterised at the window's pixel scale (see PixelScale.h); sizes stay in design units.

#include <string>
#include <vector>

#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"

namespace engine {

enum class TextAlignment { kLeft, kCenter, kRight };
enum class VerticalTextAlignment { kTop, kCenter, kBottom };

class LabelTTF : public Sprite, public LabelProtocol {
 public:
  static constexpr const char* kDefaultFontName = "M PLUS 2";
  static constexpr float kDefaultFontSize = 24;

  static LabelTTF* create();
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
  // A dimensions of (0, 0) sizes the label to its text; (width, 0) wraps at the width.
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                          const Size& dimensions, TextAlignment alignment,
                          VerticalTextAlignment verticalAlignment = VerticalTextAlignment::kTop);

  LabelTTF();
  ~LabelTTF() override;
  bool init() override;
  bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                      const Size& dimensions = Size(), TextAlignment alignment = TextAlignment::kCenter,
                      VerticalTextAlignment verticalAlignment = VerticalTextAlignment::kTop);

  // As given; a UTF-8 sequence cut short at the end is left out of what is drawn.
  void setString(const std::string& text) override;
  const std::string& getString() const override { return text_; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float fontSize);
  float getFontSize() const { return fontSize_; }
  void setDimensions(const Size& dimensions);
  const Size& getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextAlignment alignment);
  TextAlignment getHorizontalAlignment() const { return alignment_; }
  void setVerticalAlignment(VerticalTextAlignment alignment);
  VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment_; }

  // An outline of `width` design units around the lettering.
  void enableStroke(const Color3B& color, float width);
  void disableStroke();
  bool isStrokeEnabled() const { return strokeWidth_ > 0; }
  const Color3B& getStrokeColor() const { return strokeColor_; }
  float getStrokeSize() const { return strokeWidth_; }

  // The lines the text was broken into.
  const std::vector<std::string>& getLines() const { return layout_.lines; }
  // Makes the pixels current; false when there is nothing to show (no text, or no font).
  bool updateTexture();

  void draw(Renderer& renderer, const Transform& transform) override;

 private:
  // Everything the pixels depend on, in pixels at the scale they were measured for.
  struct Layout {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    std::string fontFile;
    int pixelSize = 0, outline = 0, lineSkip = 0;
    int width = 0, height = 0;  // the box, outline included
    int textTop = 0;            // the first line's top, outline included
    TextAlignment alignment = TextAlignment::kCenter;
    Color3B strokeColor;
    bool operator==(const Layout&) const = default;
  };

  void relayout();
  void rasterise();

  std::string text_;
  std::string fontName_ = kDefaultFontName;
  float fontSize_ = kDefaultFontSize;
  Size dimensions_;
  TextAlignment alignment_ = TextAlignment::kCenter;
  VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::kTop;
  Color3B strokeColor_;
  float strokeWidth_ = 0;

  float scale_ = 0;  // the pixel scale of `layout_`
  Layout layout_;
  Layout rasterised_;
  bool hasRaster_ = false;
};

}  // namespace engine
