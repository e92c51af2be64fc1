/*
 * Owns an offscreen context with a renderer on it, lends the renderer to the director, and turns
 * frames read back into pixels that can be looked up by coordinate. The context has to exist
 * before the renderer and outlive it, so destruction runs in the reverse order. draw() visits a
 * node between beginFrame and endFrame, then reads the result through lastFrame(), which throws
 * when there is no frame.
 */
#include "Tests/Support/Render/OffscreenRenderer.h"

#include <cstdlib>
#include <stdexcept>

#include "Engine/Render/Backend/GraphicsContext.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

namespace engine::test {
namespace {

constexpr size_t kBytesPerPixel = 4;

}  // namespace

Color4B Pixels::at(int x, int y) const {
  // Outside the picture the answer is transparent black, so count() over a rectangle that passes
  // the edge matches those places when asked for that colour.
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return {0, 0, 0, 0};
  // The rows are stored from the top while y counts from the bottom: in a picture 960 high, y = 0
  // is row 959.
  const size_t row = size_t(image_.height - 1 - y);
  const uint8_t* pixel = image_.rgba.data() + (row * size_t(image_.width) + size_t(x)) * kBytesPerPixel;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

int Pixels::count(int x0, int y0, int x1, int y1, Color4B colour) const {
  int matching = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) matching += at(x, y) == colour ? 1 : 0;
  }
  return matching;
}

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  GraphicsContext::Failure failure = GraphicsContext::Failure::kNone;
  std::string reason;
  context_ = GraphicsContext::create({"test", true, width, height}, failure, reason);
  if (!context_) throw std::runtime_error("no offscreen GL ES context: " + reason);
  renderer_ = std::make_unique<GlRenderer>(Director::getInstance()->getWinSize());
  int drawableWidth = 0, drawableHeight = 0;
  context_->drawableSize(drawableWidth, drawableHeight);
  // The size comes from the context, not from the arguments, so the renderer follows the surface
  // really made.
  renderer_->setWindowSize(drawableWidth, drawableHeight);
  Director::getInstance()->setRenderer(renderer_.get());
}

OffscreenRenderer::~OffscreenRenderer() {
  // Another renderer may have been installed since; only this object's own is taken away.
  if (Director::getInstance()->getRenderer() == renderer_.get())
    Director::getInstance()->setRenderer(nullptr);
  renderer_.reset();
  context_.reset();
}

Pixels OffscreenRenderer::draw(Node* root) {
  renderer_->beginFrame();
  // A null root still gives a complete frame, with nothing visited.
  if (root) root->visit(*renderer_, Transform(1.0f));
  renderer_->endFrame();
  return lastFrame();
}

Pixels OffscreenRenderer::lastFrame() const {
  std::optional<Image> frame = renderer_->readFrame();
  if (!frame) throw std::runtime_error("no frame has been drawn");
  return Pixels(std::move(*frame));
}

std::filesystem::path pictureFolder(const std::string& name) {
  const char* chosen = std::getenv("POMUPIKU_PICTURES");
  // A variable that is set but empty counts as unset.
  const std::filesystem::path folder =
      chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(folder);
  return folder;
}

void writePicture(const std::string& path, const Image& image) {
  if (!savePng(image, path)) throw std::runtime_error("cannot write " + path);
}

Image makeImage(int width, int height, const std::function<Color4B(int x, int y)>& colourAt) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.reserve(size_t(width) * size_t(height) * kBytesPerPixel);
  // Rows are appended from the top, so the colour for (x, 0) is found by Pixels::at at (x, height
  // - 1).
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color4B colour = colourAt(x, y);
      image.rgba.insert(image.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    }
  }
  return image;
}

}  // namespace engine::test
