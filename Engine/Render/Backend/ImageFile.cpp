/*
 * Decodes a picture by converting it to an RGBA surface and copying that into a tightly packed
 * buffer, and writes such a buffer out as PNG. Owning pointers free the surfaces on every return
 * path.
 */
#include "Engine/Render/Backend/ImageFile.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<Image> decodeImageFile(const std::string& path) {
  Surface loaded(IMG_Load(path.c_str()));
  if (!loaded) return std::nullopt;
  // RGBA32 is the byte order R, G, B, A in memory on every machine.
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // The order matters: a null surface must not reach the lock.
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  const size_t row = size_t(image.width) * kBytesPerPixel;
  image.rgba.resize(row * size_t(image.height));
  const auto* source = static_cast<const uint8_t*>(rgba->pixels);
  // Rows are copied singly because the surface may pad them: a picture 3 pixels wide takes 12
  // bytes a row here, while the source advances by its pitch.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.rgba.data() + row * size_t(y), source + size_t(rgba->pitch) * size_t(y), row);
  }
  SDL_UnlockSurface(rgba.get());
  return image;
}

// The buffer must hold width * height * 4 bytes, so 2 by 3 pixels need 24.
bool savePng(const Image& image, const std::string& path) {
  // The surface only borrows the pixels; IMG_SavePNG does not write to them.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                     image.height, 32, image.width * kBytesPerPixel,
                                                     SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
