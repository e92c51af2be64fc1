#pragma once
// The OpenGL ES 2.0 renderer. Nodes hand it geometry in design space; it collects consecutive geometry with
// the same texture, program, blend function and clip and sends each run as one draw call. A frame clears the
// window black and draws the design space into the letterbox's viewport. Made and destroyed with the GL
// context current; the platform loop (or the offscreen test context) owns it.

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Render/Backend/ImageFile.h"
#include "Engine/Render/Letterbox.h"
#include "Engine/Render/Program.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture2D.h"

namespace engine {

class GlRenderer : public Renderer {
 public:
  explicit GlRenderer(Size designSize);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // The window's drawable size in pixels; takes effect from the next frame.
  void setWindowSize(int width, int height);
  const Letterbox& letterbox() const { return letterbox_; }

  void addQuads(Texture2D* texture, Program* program, BlendFunc blend, std::span<const Quad> quads) override;
  void addTriangles(Texture2D* texture, Program* program, BlendFunc blend,
                    std::span<const Vertex> vertices) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;
  void beginFrame() override;
  void endFrame() override;
  const RenderStats& stats() const override { return stats_; }

  // The last finished frame at the viewport's pixel size, read from the window's back buffer: at any time
  // with an offscreen context, and between drawing and the swap with a window (after it the buffer is the
  // window system's). Nothing before the first frame.
  std::optional<Image> readFrame() const;
  // The renderer of the current context, if any (screen captures read from it).
  static GlRenderer* active();

 private:
  struct Batch {
    Ref<Texture2D> texture;
    Ref<Program> program;
    BlendFunc blend{};
    std::optional<Rect> clip;  // design space
  };
  // Starts a new batch unless the geometry continues the current one.
  void prepare(Texture2D* texture, Program* program, BlendFunc blend);
  // Sends the batch so far when `vertices` more would not fit its 16-bit indices.
  void reserve(size_t vertices);
  void flush();

  Size design_;
  Letterbox letterbox_;
  RenderStats stats_;
  Batch batch_;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<Rect> clips_;
  float projection_[16] = {};
  bool inFrame_ = false;
  bool hasFrame_ = false;
  unsigned context_ = 0;
  Letterbox frame_;  // where the frame being drawn (or the last one) lies in the window
};

}  // namespace engine
