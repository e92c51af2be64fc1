#pragma once
// Reading pictures into straight RGBA and writing RGBA out as PNG, through the image library.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Image {
  std::vector<uint8_t> rgba;  // straight RGBA, rows from the top
  int width = 0, height = 0;
};

// Any format the image library reads; nothing when the file is missing or damaged.
std::optional<Image> decodeImageFile(const std::string& path);
// False when the file cannot be written.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine
