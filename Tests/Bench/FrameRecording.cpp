/*
 * Stores a scene's draw calls as a list and sends them to another renderer later, so drawing can
 * be timed without walking the nodes. A frame is recorded by beginFrame and a visit of the scene,
 * then replayed. drawTimed is the counterpart that times the visit and the drawing together.
 */
#include "Tests/Bench/FrameRecording.h"

#include <GLES2/gl2.h>

#include "Engine/Scene/Node.h"
#include "Tests/Bench/Figures.h"

namespace engine::bench {

void FrameRecording::addQuads(Texture2D* texture, Program* program, BlendFunc blend,
                              std::span<const Quad> quads) {
  stats_.quads += unsigned(quads.size());
  // The quads are copied, since a span does not own what it points to, and the references keep
  // texture and program alive until the replay.
  submissions_.push_back({Kind::kQuads, texture, program, blend, {quads.begin(), quads.end()}, {}, {}});
}

void FrameRecording::addTriangles(Texture2D* texture, Program* program, BlendFunc blend,
                                  std::span<const Vertex> vertices) {
  stats_.triangles += unsigned(vertices.size() / 3);
  submissions_.push_back(
      {Kind::kTriangles, texture, program, blend, {}, {vertices.begin(), vertices.end()}, {}});
}

void FrameRecording::pushClip(const Rect& designRect) {
  submissions_.push_back({Kind::kPushClip, nullptr, nullptr, {}, {}, {}, designRect});
}

void FrameRecording::popClip() { submissions_.push_back({Kind::kPopClip, nullptr, nullptr, {}, {}, {}, {}}); }

void FrameRecording::beginFrame() {
  submissions_.clear();
  stats_ = RenderStats();
}

void FrameRecording::replay(Renderer& into) const {
  into.beginFrame();
  // The order must be kept: a clip applies to what is submitted between its push and its pop.
  for (const Submission& submission : submissions_) {
    switch (submission.kind) {
      case Kind::kQuads:
        into.addQuads(submission.texture.get(), submission.program.get(), submission.blend, submission.quads);
        break;
      case Kind::kTriangles:
        into.addTriangles(submission.texture.get(), submission.program.get(), submission.blend,
                          submission.vertices);
        break;
      case Kind::kPushClip:
        into.pushClip(submission.clip);
        break;
      case Kind::kPopClip:
        into.popClip();
        break;
    }
  }
  into.endFrame();
}

void finishGpu() { glFinish(); }

double drawTimed(Renderer& renderer, Node* root) {
  // Work sent earlier is finished first, or it would be counted in this frame's time.
  finishGpu();
  const kz::bench::Stopwatch watch;
  renderer.beginFrame();
  // Without a root an empty frame is timed.
  if (root) root->visit(renderer, Transform(1.0f));
  renderer.endFrame();
  finishGpu();
  return watch.milliseconds();
}

}  // namespace engine::bench
