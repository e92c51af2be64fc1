#pragma once
// Drawing with no display: an offscreen GL ES context and the engine's renderer, installed as the director's
// renderer while the object lives, and the frames read back as pixels. One per test.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Backend/GlRenderer.h"
#include "Engine/Render/Backend/ImageFile.h"

namespace engine {
class GraphicsContext;
class Node;
}  // namespace engine

namespace engine::test {

// A frame read back. Coordinates are pixels from the bottom left, as design units are at scale 1.
class Pixels {
 public:
  explicit Pixels(Image image) : image_(std::move(image)) {}
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  Color4B at(int x, int y) const;
  // How many pixels of the rectangle (from x0, y0 inclusive to x1, y1 exclusive) have exactly this colour.
  int count(int x0, int y0, int x1, int y1, Color4B colour) const;
  const Image& image() const { return image_; }

 private:
  Image image_;
};

class OffscreenRenderer {
 public:
  // The surface's size in pixels; the design space is letterboxed into it. Throws when no context can be
  // made, which fails the test.
  explicit OffscreenRenderer(int width = 640, int height = 960);
  ~OffscreenRenderer();

  GlRenderer& renderer() { return *renderer_; }
  GraphicsContext& context() { return *context_; }
  // Draws the node and its children as one frame, as the director draws its scene, and reads it back.
  Pixels draw(Node* root);
  // The last frame, however it was drawn.
  Pixels lastFrame() const;

 private:
  std::unique_ptr<GraphicsContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
};

// Where the pictures a person looks at go: the folder $POMUPIKU_PICTURES names when it is set
// (scripts/screenshots points it at one folder per test program), else `name` under the system's temporary
// folder. Made if missing. Every test that saves screenshots takes its folder from here.
std::filesystem::path pictureFolder(const std::string& name);
// Writes the picture as a PNG file; throws when it cannot.
void writePicture(const std::string& path, const Image& image);
// A picture of `width` x `height` pixels filled by `colourAt(x, y)` (y from the top).
Image makeImage(int width, int height, const std::function<Color4B(int x, int y)>& colourAt);

}  // namespace engine::test
