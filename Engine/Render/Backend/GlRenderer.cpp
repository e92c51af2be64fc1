/*
 * Gathers quads and triangles into one growing batch and draws it with a single indexed call when
 * the texture, program, blend or clip changes, when 16-bit indices run out, or when the frame
 * ends. Between beginFrame and endFrame, the add methods pass through prepare, which settles the
 * batch's state, then reserve, which makes room, and flush sends the result to GL. Clips form a
 * stack that prepare reads as geometry arrives. Vertices and indices are drawn straight from the
 * vectors' memory, so no GL buffer may be bound at that point.
 */
#include "Engine/Render/Backend/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Render/Backend/Gpu.h"
#include "Engine/Render/PixelScale.h"

namespace engine {
namespace {

// At four vertices each, a batch holds up to 16383 quads, or 65532 vertices.
constexpr size_t kMaxVertices = std::numeric_limits<uint16_t>::max();  // indices are 16 bits
// Two triangles that share the edge from bottom right to top left. A quad whose first vertex is 8
// gets the indices 8, 9, 10, 10, 9, 11.
constexpr uint16_t kQuadCorners[] = {0, 1, 2, 2, 1, 3};                // bl, br, tl, tr
constexpr int kBytesPerPixel = 4;
constexpr float kProjectionNear = -1, kProjectionFar = 1;

// The renderer constructed last, not owned; null once that one is destroyed.
GlRenderer* current = nullptr;

// GL counts window rows from the bottom, the letterbox from the top.
GLint viewportBottom(const Letterbox& box) { return box.windowHeight - box.y - box.height; }

void orthographic(float* out, float width, float height) {
  const glm::mat4 projection = glm::ortho(0.f, width, 0.f, height, kProjectionNear, kProjectionFar);
  std::memcpy(out, glm::value_ptr(projection), sizeof(float) * 16);
}

// Records addresses into `vertices` without copying, so the array must stay put until the draw
// call returns. Colour bytes are normalised: 255 reaches the shader as 1.0.
void bindVertices(const Vertex* vertices) {
  const auto* base = reinterpret_cast<const uint8_t*>(vertices);
  glVertexAttribPointer(Program::kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        base + offsetof(Vertex, x));
  glVertexAttribPointer(Program::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        base + offsetof(Vertex, r));
  glVertexAttribPointer(Program::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        base + offsetof(Vertex, u));
}

// Rectangles that do not meet give a size of zero, never a negative one: x from 0 to 10 against 20
// to 30 gives minX 20 and width 0, which clips everything away.
Rect intersect(const Rect& a, const Rect& b) {
  const float minX = std::max(a.getMinX(), b.getMinX()), maxX = std::min(a.getMaxX(), b.getMaxX());
  const float minY = std::max(a.getMinY(), b.getMinY()), maxY = std::min(a.getMaxY(), b.getMaxY());
  return Rect(minX, minY, std::max(0.f, maxX - minX), std::max(0.f, maxY - minY));
}

}  // namespace

GlRenderer::GlRenderer(Size designSize) : design_(designSize), context_(gpu::currentContext()) {
  letterbox_ = Letterbox::fit(design_, int(design_.width), int(design_.height));
  orthographic(projection_, design_.width, design_.height);
  current = this;
}

GlRenderer::~GlRenderer() {
  // A newer renderer may have taken the place already, and it must stay active.
  if (current == this) current = nullptr;
}

GlRenderer* GlRenderer::active() { return current; }

void GlRenderer::setWindowSize(int width, int height) {
  letterbox_ = Letterbox::fit(design_, width, height);
  // Text is rasterised at the window's scale so that it stays crisp when the window grows.
  setPixelScale(letterbox_.scale());
}

void GlRenderer::beginFrame() {
  stats_ = RenderStats();
  clips_.clear();
  batch_ = Batch();
  vertices_.clear();
  indices_.clear();
  // Without a visible area or a context the frame is still accepted: callers may add geometry as
  // usual, and flush drops it.
  inFrame_ = letterbox_.width > 0 && letterbox_.height > 0 && gpu::currentContext() != 0;
  if (!inFrame_) return;
  context_ = gpu::currentContext();
  // A copy, so that a resize in mid-frame does not shift the viewport, the scissor or readFrame
  // against what was already drawn.
  frame_ = letterbox_;
  // The whole window goes black, bars included; the design space is drawn into the viewport, outside
  // which nothing reaches the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The scissor has to go before the clear, because glClear obeys it and the last batch of the
  // previous frame may have left it on.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, frame_.windowWidth, frame_.windowHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // In a window 900 high, a box 700 high that starts 150 from the top has its bottom at 900 - 150
  // - 700 = 50.
  glViewport(frame_.x, viewportBottom(frame_), frame_.width, frame_.height);
  glEnable(GL_BLEND);
  for (unsigned attribute : {Program::kAttribPosition, Program::kAttribColor, Program::kAttribTexCoord}) {
    glEnableVertexAttribArray(attribute);
  }
}

void GlRenderer::endFrame() {
  // Comes first because it still needs the batch's state and inFrame_, both reset below.
  flush();
  ENGINE_ASSERT(clips_.empty(), "GlRenderer: a clip was pushed and not popped");
  clips_.clear();
  batch_ = Batch();
  if (!inFrame_) return;
  inFrame_ = false;
  hasFrame_ = true;
}

void GlRenderer::prepare(Texture2D* texture, Program* program, BlendFunc blend) {
  if (!program) {
    program = ProgramCache::getInstance()->programForKey(texture ? ProgramCache::kPositionTextureColor
                                                                 : ProgramCache::kPositionColor);
  }
  // The clip is looked at here and not in pushClip or popClip, so a push and pop with nothing
  // drawn between them does not break the batch.
  const std::optional<Rect> clip = clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back());
  if (texture == batch_.texture.get() && program == batch_.program.get() && blend == batch_.blend &&
      clip == batch_.clip) {
    return;
  }
  // The vertices gathered so far belong to the old state and must be drawn before it is replaced.
  flush();
  batch_ = Batch{texture, program, blend, clip};
}

void GlRenderer::reserve(size_t vertices) {
  // Flushing keeps batch_, so the geometry that follows goes on under the same state. With 65532
  // vertices waiting, four more would make 65536 and force a flush.
  if (vertices_.size() + vertices > kMaxVertices) flush();
}

void GlRenderer::addQuads(Texture2D* texture, Program* program, BlendFunc blend,
                          std::span<const Quad> quads) {
  stats_.quads += unsigned(quads.size());
  prepare(texture, program, blend);
  for (const Quad& quad : quads) {
    // Must run before `first` is taken: a flush empties the vertices, and the indices have to
    // start again from 0.
    reserve(4);
    const auto first = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), {quad.bl, quad.br, quad.tl, quad.tr});
    for (uint16_t corner : kQuadCorners) indices_.push_back(uint16_t(first + corner));
  }
}

void GlRenderer::addTriangles(Texture2D* texture, Program* program, BlendFunc blend,
                              std::span<const Vertex> vertices) {
  // Vertices left over after the last whole triangle are ignored: 8 vertices draw 2 triangles.
  const size_t triangles = vertices.size() / 3;
  stats_.triangles += unsigned(triangles);
  prepare(texture, program, blend);
  for (size_t i = 0; i < triangles; ++i) {
    reserve(3);
    const auto first = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin() + long(i * 3), vertices.begin() + long(i * 3 + 3));
    for (uint16_t corner = 0; corner < 3; ++corner) indices_.push_back(uint16_t(first + corner));
  }
}

void GlRenderer::pushClip(const Rect& designRect) {
  // Stored already cut to the enclosing clip, so a nested clip cannot widen its parent, prepare
  // need look at the top entry alone, and popping restores the parent as it was.
  clips_.push_back(clips_.empty() ? designRect : intersect(clips_.back(), designRect));
}

void GlRenderer::popClip() {
  if (!ENGINE_ASSERT(!clips_.empty(), "GlRenderer: popClip without pushClip")) return;
  clips_.pop_back();
}

void GlRenderer::flush() {
  if (indices_.empty()) return;
  const bool drawable = inFrame_ && batch_.program && batch_.program->use();
  if (drawable) {
    batch_.program->setUniformMVP(projection_);
    if (batch_.texture) {
      // Asking for the GL name can raise the upload count, so the count is read first and compared
      // afterwards.
      const unsigned before = batch_.texture->uploads();
      const unsigned name = batch_.texture->glName();
      // Pictures from files go up once; textures made from pixels (text) go up again when they change.
      if (batch_.texture->uploads() != before && batch_.texture->getPath().empty()) ++stats_.textUploads;
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, name);
    }
    // Alpha accumulates as coverage, so the frame stays opaque whatever the colour blend.
    glBlendFuncSeparate(batch_.blend.src, batch_.blend.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (batch_.clip) {
      const Rect pixels = frame_.toViewportPixels(*batch_.clip);
      // The edges are rounded, not the size, so that clips sharing an edge meet without a gap:
      // 10.4 to 20.6 becomes 10 to 21, a width of 11.
      const auto left = GLint(std::lround(pixels.getMinX())), bottom = GLint(std::lround(pixels.getMinY()));
      // The scissor is in window pixels, the clip in the viewport's.
      glEnable(GL_SCISSOR_TEST);
      glScissor(frame_.x + left, viewportBottom(frame_) + bottom,
                std::max(0, GLint(std::lround(pixels.getMaxX())) - left),
                std::max(0, GLint(std::lround(pixels.getMaxY())) - bottom));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    bindVertices(vertices_.data());
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    ++stats_.drawCalls;
  }
  // Emptied even when nothing could be drawn; otherwise the leftovers would be drawn under the
  // next batch's state.
  vertices_.clear();
  indices_.clear();
}

// Reads what GL has drawn so far; geometry still waiting in the batch is not in the picture until
// endFrame or another flush.
std::optional<Image> GlRenderer::readFrame() const {
  // The pixels belong to the context the frame was drawn in, so a lost or different context gives
  // no image.
  if (!hasFrame_ || context_ != gpu::currentContext() || context_ == 0) return std::nullopt;
  Image image;
  image.width = frame_.width;
  image.height = frame_.height;
  const size_t row = size_t(image.width) * kBytesPerPixel;
  std::vector<uint8_t> bottomUp(row * size_t(image.height));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(frame_.x, viewportBottom(frame_), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.data());
  image.rgba.resize(bottomUp.size());
  for (int y = 0; y < image.height; ++y) {
    // GL returns the bottom row first and the image wants the top one first: with a height of 3,
    // row 0 is copied from row 2.
    std::memcpy(image.rgba.data() + row * size_t(y), bottomUp.data() + row * size_t(image.height - 1 - y),
                row);
  }
  return image;
}

}  // namespace engine
