#pragma once
// The pixels that text is made of: coverage masks from the font back end, painted in colour into straight
// RGBA images that become label textures and glyph atlases. Also the count of text rasters made (the renderer
// counts their uploads per frame as `RenderStats::textUploads`).

#include <cstdint>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine {

// Coverage 0..255, rows from the top.
struct AlphaMask {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
};

// Straight RGBA, rows from the top, transparent when made.
struct RgbaImage {
  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Lays the mask over the image with its top left corner at (x, y) (parts outside are cut off), coloured in a
// vertical gradient from `top` on its first row to `bottom` on its last.
void paintMask(RgbaImage& image, const AlphaMask& mask, int x, int y, Color4B top, Color4B bottom);
inline void paintMask(RgbaImage& image, const AlphaMask& mask, int x, int y, Color4B color) {
  paintMask(image, mask, x, y, color, color);
}

// Text rasters made since the process started: one per label texture or glyph-atlas update.
unsigned textRasterCount();
void countTextRaster();

}  // namespace engine
