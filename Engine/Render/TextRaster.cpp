/*
 * Blends coverage masks into straight-alpha images in memory and keeps a running count of text
 * rasters. Painting clips the mask to the image, picks one gradient colour per row, then
 * composites pixel by pixel. The count is separate: painting does not raise it.
 */
#include "Engine/Render/TextRaster.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

constexpr float kMax = 255.0f;

std::atomic<unsigned> rasters{0};

// Adding a half rounds to nearest before the cast truncates: 0 to 255 at t = 0.5 gives 128.
uint8_t mix(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(a + (b - a) * t + 0.5f); }

}  // namespace

void paintMask(RgbaImage& image, const AlphaMask& mask, int x, int y, Color4B top, Color4B bottom) {
  const int firstRow = std::max(0, -y), lastRow = std::min(mask.height, image.height - y);
  const int firstColumn = std::max(0, -x), lastColumn = std::min(mask.width, image.width - x);
  // A mask of 3 rows divides by 2, so t runs 0, 0.5, 1; the floor of 1 keeps a single row from
  // dividing by zero.
  const float rows = float(std::max(1, mask.height - 1));
  for (int row = firstRow; row < lastRow; ++row) {
    const float t = float(row) / rows;
    const Color4B color{mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t),
                        mix(top.a, bottom.a, t)};
    const uint8_t* coverage = mask.alpha.data() + size_t(row) * size_t(mask.width);
    uint8_t* out = image.rgba.data() + (size_t(row + y) * size_t(image.width) + size_t(x)) * 4;
    for (int column = firstColumn; column < lastColumn; ++column) {
      const float source = coverage[column] * color.a / (kMax * kMax);
      // Skipping empty coverage also keeps alpha above zero for the divisions below.
      if (source <= 0) continue;
      uint8_t* pixel = out + size_t(column) * 4;
      // Straight-alpha "over": the colours are weighted by how much each layer shows.
      const float below = pixel[3] / kMax * (1 - source);
      const float alpha = source + below;
      pixel[0] = static_cast<uint8_t>((color.r * source + pixel[0] * below) / alpha + 0.5f);
      pixel[1] = static_cast<uint8_t>((color.g * source + pixel[1] * below) / alpha + 0.5f);
      pixel[2] = static_cast<uint8_t>((color.b * source + pixel[2] * below) / alpha + 0.5f);
      pixel[3] = static_cast<uint8_t>(alpha * kMax + 0.5f);
    }
  }
}

unsigned textRasterCount() { return rasters.load(); }
void countTextRaster() { ++rasters; }

}  // namespace engine
