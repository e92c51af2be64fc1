#pragma once
// A frame's drawing as the nodes submitted it, kept so that the same quads can be sent again straight to a
// renderer with no scene behind them: what a frame would cost if drawing were nothing but its geometry.
// Records through the renderer interface; owned by the benchmark that records and replays it.

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Render/Program.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture2D.h"

namespace engine {
class Node;
}

namespace engine::bench {

class FrameRecording : public Renderer {
 public:
  void addQuads(Texture2D* texture, Program* program, BlendFunc blend, std::span<const Quad> quads) override;
  void addTriangles(Texture2D* texture, Program* program, BlendFunc blend,
                    std::span<const Vertex> vertices) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;
  void beginFrame() override;
  void endFrame() override {}
  const RenderStats& stats() const override { return stats_; }

  // One frame on `into`: its quads, triangles and clips in the order they came.
  void replay(Renderer& into) const;

 private:
  enum class Kind { kQuads, kTriangles, kPushClip, kPopClip };
  struct Submission {
    Kind kind;
    Ref<Texture2D> texture;
    Ref<Program> program;
    BlendFunc blend{};
    std::vector<Quad> quads;
    std::vector<Vertex> vertices;
    Rect clip;
  };

  std::vector<Submission> submissions_;
  RenderStats stats_;
};

// Waits until the GPU has finished what it was sent, so that a timer around drawing counts the drawing.
void finishGpu();
// Draws the node as one frame, as the director draws its scene, and waits for the GPU; the milliseconds that
// took.
double drawTimed(Renderer& renderer, Node* root);

}  // namespace engine::bench
