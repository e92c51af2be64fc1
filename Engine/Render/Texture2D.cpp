/*
 * Keeps a picture's pixels in memory and mirrors them to the GPU lazily. Changing the pixels only
 * marks them dirty; the upload waits until the GL name is asked for, so pictures can be made and
 * replaced with no context current.
 */
#include "Engine/Render/Texture2D.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Backend/Gpu.h"

namespace engine {
namespace {

constexpr size_t kBytesPerPixel = 4;

bool fits(const std::vector<uint8_t>& rgba, int width, int height) {
  // The signs are tested first because a negative size would wrap to a huge one in the cast.
  return width >= 0 && height >= 0 && rgba.size() == size_t(width) * size_t(height) * kBytesPerPixel;
}

}  // namespace

Texture2D* Texture2D::createWithPixels(std::vector<uint8_t> rgba, int width, int height) {
  if (!ENGINE_ASSERT(fits(rgba, width, height), "Texture2D: pixel count does not match the size")) {
    return nullptr;
  }
  auto* texture = new Texture2D();
  texture->setPixels(std::move(rgba), width, height);
  // The caller gets no reference of its own and must retain the texture to keep it.
  texture->autorelease();
  return texture;
}

Texture2D::~Texture2D() {
  // A name of a context that is gone went with it.
  if (name_ != 0 && context_ == gpu::currentContext()) gpu::deleteTexture(name_);
}

void Texture2D::setPixels(std::vector<uint8_t> rgba, int width, int height) {
  if (!ENGINE_ASSERT(fits(rgba, width, height), "Texture2D: pixel count does not match the size")) return;
  pixels_ = std::move(rgba);
  width_ = width;
  height_ = height;
  dirty_ = true;
}

void Texture2D::setAntiAlias(bool smooth) {
  if (smooth == smooth_) return;
  smooth_ = smooth;
  // With no name in the current context the flag is only stored; the next upload passes it on.
  if (name_ != 0 && context_ == gpu::currentContext()) gpu::setTextureSmooth(name_, smooth_);
}

unsigned Texture2D::glName() {
  const unsigned context = gpu::currentContext();
  if (context == 0) return 0;
  // A name from another context means nothing here, so a new one is made and marked dirty, which
  // sends the kept pixels again.
  if (name_ == 0 || context_ != context) {
    name_ = gpu::createTexture();
    context_ = context;
    dirty_ = true;
  }
  if (dirty_) {
    gpu::uploadTexture(name_, pixels_.data(), width_, height_, smooth_);
    dirty_ = false;
    ++uploads_;
  }
  return name_;
}

}  // namespace engine
