#pragma once
// How many window pixels one design unit covers. The platform loop sets it whenever the window changes size;
// text is rasterised at this scale so that it stays crisp in a large window, while every size in design
// units stays what it was. Main thread only.

namespace engine {

// 1 until set.
float pixelScale();
// Kept within [kMinPixelScale, kMaxPixelScale]: text is never rasterised coarser than one pixel per unit, and
// never so fine that a full-screen label outgrows a texture.
inline constexpr float kMinPixelScale = 1.0f;
inline constexpr float kMaxPixelScale = 4.0f;
void setPixelScale(float scale);

}  // namespace engine
