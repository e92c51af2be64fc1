#pragma once
// Pictures and colours the drawing tests share.

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include <unistd.h>

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Texture2D.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace engine {

// Failures print colours as numbers.
inline void PrintTo(const Color4B& colour, std::ostream* out) {
  *out << "(" << int(colour.r) << ", " << int(colour.g) << ", " << int(colour.b) << ", " << int(colour.a)
       << ")";
}

}  // namespace engine

namespace engine::test {

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};

// 40 x 20: red top left, green top right, blue bottom left, white bottom right.
inline Image quadrants() {
  return makeImage(40, 20, [](int x, int y) {
    if (y < 10) return x < 20 ? kRed : kGreen;
    return x < 20 ? kBlue : kWhite;
  });
}

inline Image solid(int width, int height, Color4B colour) {
  return makeImage(width, height, [colour](int, int) { return colour; });
}

inline Texture2D* texture(Image image) {
  return Texture2D::createWithPixels(std::move(image.rgba), image.width, image.height);
}

// A fresh folder under the system's temporary folder, for pictures and sheets a test writes.
inline std::filesystem::path temporaryFolder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pomupiku-render-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Channels within 2 of each other, for colours that went through blending or filtering.
inline bool near(Color4B a, Color4B b) {
  constexpr int tolerance = 2;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace engine::test
