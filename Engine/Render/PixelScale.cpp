/*
 * Keeps one shared scale; NaN, which std::clamp would pass through, and infinity become the
 * minimum, 1.
 */
#include "Engine/Render/PixelScale.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float current = kMinPixelScale;

}  // namespace

float pixelScale() { return current; }

void setPixelScale(float scale) {
  current = std::isfinite(scale) ? std::clamp(scale, kMinPixelScale, kMaxPixelScale) : kMinPixelScale;
}

}  // namespace engine
