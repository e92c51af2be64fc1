#pragma once
// What nodes draw into. Nodes hand over geometry already transformed into design space; the renderer
// batches consecutive geometry that shares texture, program, blend function and clip into one draw call.
// The GL back end implements it; with drawing off nothing is visited at all.

#include <cstdint>
#include <span>

#include "Engine/Core/Geometry.h"

namespace engine {

class Program;
class Texture2D;

struct Vertex {
  float x, y;          // design units, after the node's transform
  uint8_t r, g, b, a;  // straight colour, multiplied with the texel
  float u, v;          // texture coordinates (0..1); ignored without a texture
};

// Corners in the order bottom left, bottom right, top left, top right.
struct Quad {
  Vertex bl, br, tl, tr;
};

struct RenderStats {
  unsigned drawCalls = 0;
  unsigned quads = 0;
  unsigned triangles = 0;
  unsigned textUploads = 0;  // text rasterised this frame
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // A null program is the default textured (or, without a texture, the plain colour) program.
  virtual void addQuads(Texture2D* texture, Program* program, BlendFunc blend,
                        std::span<const Quad> quads) = 0;
  // Triangle list: every three vertices one triangle.
  virtual void addTriangles(Texture2D* texture, Program* program, BlendFunc blend,
                            std::span<const Vertex> vertices) = 0;
  // Clips what follows to a rectangle in design space, intersected with the current clip.
  virtual void pushClip(const Rect& designRect) = 0;
  virtual void popClip() = 0;

  virtual void beginFrame() = 0;
  virtual void endFrame() = 0;
  virtual const RenderStats& stats() const = 0;
};

}  // namespace engine
