/*
 * Builds a bolt as a triangle strip. update() counts a timer down and calls random_nodes() to lay
 * fresh vertices in local coordinates; draw() turns the strip into separate triangles, transformed
 * and tinted, on each frame. Between two refreshes the shape stays the same.
 */
#include "Classes/Widgets/SLighting.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Render/Texture2D.h"

namespace {

constexpr float kTwoToMinus31 = 1.0f / 2147483648.0f;
constexpr uint8_t kOpaque = 255;

engine::Vertex whiteAt(engine::Point point, float u, float v) {
  return {point.x, point.y, kOpaque, kOpaque, kOpaque, kOpaque, u, v};
}

}  // namespace

float rand_01() { return float(engine::Random::lrand48()) * kTwoToMinus31; }

float rand_m11() { return 2 * rand_01() - 1; }

SLighting* SLighting::create(const std::string& textureFile, engine::Point start, engine::Point end,
                             float halfWidth, float interval, int count, float jitter, float textureLength) {
  return engine::createAutoreleased<SLighting>(textureFile, start, end, halfWidth, interval, count, jitter,
                                               textureLength);
}

bool SLighting::init(const std::string& textureFile, engine::Point start, engine::Point end, float halfWidth,
                     float interval, int count, float jitter, float textureLength) {
  if (!initWithFile(textureFile)) return false;
  start_ = start;
  end_ = end;
  halfWidth_ = halfWidth;
  interval_ = interval;
  jitter_ = jitter;
  textureLength_ = textureLength;
  // A negative count becomes zero nodes, and then both random_nodes() and draw() return at once.
  // Three nodes give (3 + 2) * 2 = 10 vertices.
  nodes_.resize(size_t(std::max(count, 0)));
  vertices_.resize((nodes_.size() + 2) * 2);
  scheduleUpdate();
  return true;
}

void SLighting::random_nodes() {
  if (nodes_.empty()) return;
  const engine::Point line = end_ - start_;
  const float length = std::hypot(line.x, line.y);
  // When both ends coincide the direction stays zero, which avoids a division by zero and
  // collapses the strip onto the start point.
  const engine::Point along = length > 0 ? engine::Point(line.x / length, line.y / length) : engine::Point();
  const engine::Point across(-along.y, along.x);
  const float slice = 1.0f / float(nodes_.size());

  // Both vertices of an end share one point, so the strip tapers to a tip there.
  vertices_[0] = whiteAt(start_, 0, 1);
  vertices_[1] = whiteAt(start_, 0, 0);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    StripNode& node = nodes_[i];
    // Each node stays within its own slice, so the nodes keep their order and the strip does not
    // fold back. With four nodes, node 2 falls between 0.5 and 0.75.
    node.t = slice * rand_01() + float(i) * slice;
    node.offset = rand_m11() * jitter_;
    const engine::Point centre = start_ + along * (length * node.t);
    // Both edges shift by the same offset, so the width is constant: half width 10 and offset 4
    // put them at +14 and -6, still 20 apart.
    vertices_[2 * i + 2] = whiteAt(centre + across * (halfWidth_ + node.offset), node.t * textureLength_, 1);
    vertices_[2 * i + 3] = whiteAt(centre + across * (node.offset - halfWidth_), node.t * textureLength_, 0);
  }
  vertices_[vertices_.size() - 2] = whiteAt(end_, textureLength_, 1);
  vertices_[vertices_.size() - 1] = whiteAt(end_, textureLength_, 0);
}

void SLighting::update(float dt) {
  // The timer starts at zero, so the first update already lays the nodes; an interval of zero lays
  // them anew on every update.
  if (timer_ <= 0) {
    random_nodes();
    timer_ = interval_;
  }
  timer_ -= dt;
}

void SLighting::draw(engine::Renderer& renderer, const engine::Transform& transform) {
  if (nodes_.empty()) return;
  // The renderer takes triangles: each three consecutive vertices of the strip make one.
  triangles_.clear();
  const engine::Color4B colour = getDisplayedColor();
  auto placed = [&](const engine::Vertex& vertex) {
    const engine::Point point = engine::applyTransform(transform, engine::Point(vertex.x, vertex.y));
    return engine::Vertex{point.x,
                          point.y,
                          uint8_t(vertex.r * colour.r / kOpaque),
                          uint8_t(vertex.g * colour.g / kOpaque),
                          uint8_t(vertex.b * colour.b / kOpaque),
                          uint8_t(vertex.a * colour.a / kOpaque),
                          vertex.u,
                          vertex.v};
  };
  // Neighbouring triangles share two vertices, so 10 strip vertices make 8 triangles, or 24
  // entries.
  for (size_t i = 0; i + 2 < vertices_.size(); ++i) {
    for (size_t corner = 0; corner < 3; ++corner) triangles_.push_back(placed(vertices_[i + corner]));
  }
  renderer.addTriangles(texture_.get(), getShaderProgram(), getBlendFunc(), triangles_);
}
