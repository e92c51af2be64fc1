/*
 * Renders a whole text into a texture of its own and draws it as one quad, or two with an outline.
 * Setters run relayout, which measures and wraps the text and sets the content size but paints
 * nothing. Painting waits until updateTexture, called from draw, finds that the layout differs
 * from the one last rasterised, so several changes between two frames cost one raster. The texture
 * holds white lettering with the outline layer below it, and draw lays the two over each other.
 */
#include "Engine/Render/LabelTTF.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Backend/FontRasterizer.h"
#include "Engine/Render/CreateWith.h"
#include "Engine/Render/FontFace.h"
#include "Engine/Render/PixelScale.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextRaster.h"
#include "Engine/Render/TextWrap.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Render/TextureRegion.h"
#include "Engine/Render/Utf8.h"

namespace engine {
namespace {

// Transparent rows between the lettering and the outline in the texture, so that smooth sampling of one never
// picks up the other.
constexpr int kLayerGap = 2;
// Lettering is painted white so that the node's colour can tint it at draw time without a new
// raster.
constexpr Color4B kWhite{255, 255, 255, 255};

// Rounds up, but forgives a small floating-point excess: 110.001 gives 110, while 110.2 gives 111.
int toPixels(float units, float scale) { return static_cast<int>(std::ceil(units * scale - 0.01f)); }

}  // namespace

LabelTTF* LabelTTF::create() { return createAutoreleased<LabelTTF>(); }

// Passes an empty box, so the label takes the measured size of its text.
LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, Size(), TextAlignment::kCenter);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment alignment,
                           VerticalTextAlignment verticalAlignment) {
  return createWith<LabelTTF>([&](LabelTTF& label) {
    return label.initWithString(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
  });
}

LabelTTF::LabelTTF() = default;
LabelTTF::~LabelTTF() = default;

bool LabelTTF::init() { return initWithString("", kDefaultFontName, kDefaultFontSize); }

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment alignment,
                              VerticalTextAlignment verticalAlignment) {
  if (!Sprite::init()) return false;
  setAnchorPoint(Point(0.5f, 0.5f));
  text_ = text;
  fontName_ = fontName;
  fontSize_ = fontSize;
  dimensions_ = dimensions;
  alignment_ = alignment;
  verticalAlignment_ = verticalAlignment;
  relayout();
  return true;
}

void LabelTTF::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void LabelTTF::setFontName(const std::string& fontName) {
  if (fontName == fontName_) return;
  fontName_ = fontName;
  relayout();
}

void LabelTTF::setFontSize(float fontSize) {
  if (fontSize == fontSize_) return;
  fontSize_ = fontSize;
  relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
  if (dimensions == dimensions_) return;
  dimensions_ = dimensions;
  relayout();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  relayout();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
  if (alignment == verticalAlignment_) return;
  verticalAlignment_ = alignment;
  relayout();
}

// A negative width is stored as 0, which relayout treats as no outline.
void LabelTTF::enableStroke(const Color3B& color, float width) {
  if (color == strokeColor_ && width == strokeWidth_) return;
  strokeColor_ = color;
  strokeWidth_ = std::max(0.0f, width);
  relayout();
}

// Hands back the current colour, so a label that already has no stroke returns early without a new
// layout.
void LabelTTF::disableStroke() { enableStroke(strokeColor_, 0); }

// Builds the result in a local Layout and stores it at the end. Empty text or failed metrics leave
// it without lines, which updateTexture takes as nothing to draw.
void LabelTTF::relayout() {
  scale_ = pixelScale();
  Layout layout;
  layout.fontFile = fontFileFor(fontName_);
  layout.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale_)));
  layout.outline = strokeWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(strokeWidth_ * scale_))) : 0;
  layout.alignment = alignment_;
  // Without an outline the colour is reset to a fixed value, so that changing an unseen stroke
  // colour does not by itself call for a new raster.
  layout.strokeColor = layout.outline > 0 ? strokeColor_ : Color3B();

  FontRasterizer& fonts = FontRasterizer::shared();
  FontMetrics metrics;
  const std::string shown = utf8::sanitise(text_);
  if (!shown.empty() && fonts.metrics(layout.fontFile, layout.pixelSize, metrics)) {
    // The outline takes its share of the box on both sides: 100 units at scale 2 with a 4-pixel
    // outline leave 192 pixels for the lettering.
    const float wrapWidth =
        dimensions_.width > 0 ? toPixels(dimensions_.width, scale_) - 2 * layout.outline : 0;
    // Zero is what a label without a box width passes, so a box narrower than its outlines is held
    // at 1 pixel to stay distinct from that.
    layout.lines = wrapText(shown, std::max(wrapWidth, dimensions_.width > 0 ? 1.0f : 0.0f),
                            [&](std::string_view piece) {
                              return float(fonts.measure(layout.fontFile, layout.pixelSize, piece));
                            });
    layout.lineSkip = metrics.lineSkip;
    for (const std::string& line : layout.lines) {
      layout.lineWidths.push_back(fonts.measure(layout.fontFile, layout.pixelSize, line));
    }
  }
  const int lines = static_cast<int>(layout.lines.size());
  const int textWidth =
      layout.lines.empty()
          ? 0
          : *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end()) + 2 * layout.outline;
  // Three lines with skip 40, metrics height 36 and outline 2 take 80 + 36 + 4 = 120 pixels.
  const int textHeight = lines == 0 ? 0 : (lines - 1) * layout.lineSkip + metrics.height + 2 * layout.outline;
  layout.width = dimensions_.width > 0 ? toPixels(dimensions_.width, scale_) : textWidth;
  layout.height = dimensions_.height > 0 ? toPixels(dimensions_.height, scale_) : textHeight;
  static constexpr float kTopShare[] = {0, 0.5f, 1};  // top, centre, bottom
  // A 120-pixel text in a 200-pixel box starts at 0, 40 or 80. The result is negative when centred
  // or bottom-aligned text is taller than its box: -10 for a centred one in 100 pixels.
  layout.textTop = static_cast<int>(
      std::floor((layout.height - textHeight) * kTopShare[static_cast<int>(verticalAlignment_)]));
  layout_ = std::move(layout);

  // A given dimension is reported exactly as set, not as its rounded pixel size.
  Node::setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textWidth / scale_,
                            dimensions_.height > 0 ? dimensions_.height : textHeight / scale_));
}

// Layout comes first because a new scale changes the pixel sizes that the comparison below looks
// at. False tells draw to skip the label.
bool LabelTTF::updateTexture() {
  if (scale_ != pixelScale()) relayout();
  if (layout_.lines.empty() || layout_.width <= 0 || layout_.height <= 0) return false;
  if (!hasRaster_ || !(layout_ == rasterised_)) rasterise();
  return texture_ != nullptr;
}

void LabelTTF::rasterise() {
  const Layout& layout = layout_;
  FontRasterizer& fonts = FontRasterizer::shared();
  RgbaImage fill(layout.width, layout.height), stroke(layout.width, layout.height);
  const Color4B strokeColor{layout.strokeColor.r, layout.strokeColor.g, layout.strokeColor.b, 255};
  static constexpr float kLeftShare[] = {0, 0.5f, 1};  // left, centre, right
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // Space left on the line once both outline margins are taken: width 200, outline 2 and a
    // 100-pixel line leave 96, so centred text starts at 2 + 48 = 50.
    const int free = layout.width - 2 * layout.outline - layout.lineWidths[i];
    const int x =
        layout.outline + static_cast<int>(std::floor(free * kLeftShare[static_cast<int>(layout.alignment)]));
    const int y = layout.textTop + layout.outline + static_cast<int>(i) * layout.lineSkip;
    paintMask(fill, fonts.render(layout.fontFile, layout.pixelSize, 0, layout.lines[i]), x, y, kWhite);
    if (layout.outline > 0) {
      // The stroke mask reaches past the lettering by the outline on each side, so it starts that
      // much further left and up to line up with it.
      paintMask(stroke, fonts.render(layout.fontFile, layout.pixelSize, layout.outline, layout.lines[i]),
                x - layout.outline, y - layout.outline, strokeColor);
    }
  }
  // The lettering on top, the outline band below it.
  std::vector<uint8_t> pixels = std::move(fill.rgba);
  int height = layout.height;
  if (layout.outline > 0) {
    // With a height of 60 the lettering fills rows 0 to 59, the gap rows 60 and 61, and the
    // outline starts at row 62, for 122 in all. The offset in draw must match this arrangement.
    pixels.resize(pixels.size() + size_t(kLayerGap) * size_t(layout.width) * 4, 0);
    pixels.insert(pixels.end(), stroke.rgba.begin(), stroke.rgba.end());
    height = 2 * layout.height + kLayerGap;
  }
  if (texture_) {
    texture_->setPixels(std::move(pixels), layout.width, height);
  } else {
    texture_ = Texture2D::createWithPixels(std::move(pixels), layout.width, height);
  }
  // Covers the lettering layer alone, although the texture may be more than twice as high.
  rect_ = Rect(0, 0, float(layout.width), float(layout.height));
  // Remembers what the texture now shows; without it the label would be rasterised again on every
  // draw.
  rasterised_ = layout;
  hasRaster_ = true;
  countTextRaster();
}

void LabelTTF::draw(Renderer& renderer, const Transform& transform) {
  if (!updateTexture()) return;
  const Color4B color = getDisplayedColor();
  // Spans the full texture, both layers included, because the outline quad reads from below the
  // lettering.
  const TextureRegion whole{texture_.get(), Rect(Point(), texture_->getContentSize())};
  const Rect area(Point(), contentSize_);
  const float width = float(layout_.width), height = float(layout_.height);
  Quad quads[2];
  size_t count = 0;
  if (layout_.outline > 0) {
    const float top = height + kLayerGap;
    // Goes in first so that the lettering lies over it. White keeps the painted stroke colour, and
    // the node's alpha fades both layers alike.
    quads[count++] = whole.quad(area, 0, top, width, top + height, Color4B{255, 255, 255, color.a});
  }
  quads[count++] = whole.quad(area, 0, 0, width, height, color);
  for (size_t i = 0; i < count; ++i) transformQuad(quads[i], transform);
  renderer.addQuads(texture_.get(), getShaderProgram(), blend_, std::span<const Quad>(quads, count));
}

}  // namespace engine
