#pragma once
// A jagged textured strip between two points, like a lightning bolt: count nodes at random places along the
// line, each shifted sideways at random, re-drawn every interval. Owned by its parent like any sprite.

#include <string>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

// A float uniform in [0, 1) from the engine's 48-bit generator (a 31-bit number times 2^-31).
float rand_01();
// 2 * rand_01() - 1, in [-1, 1).
float rand_m11();

class SLighting : public engine::Sprite {
 public:
  // Null when the texture cannot be read.
  static SLighting* create(const std::string& textureFile, engine::Point start, engine::Point end,
                           float halfWidth, float interval, int count, float jitter, float textureLength);
  bool init(const std::string& textureFile, engine::Point start, engine::Point end, float halfWidth,
            float interval, int count, float jitter, float textureLength);

  engine::Point get_start_location() const { return start_; }
  engine::Point get_end_location() const { return end_; }
  // New places and shifts for the nodes, and the strip's vertices from them.
  void random_nodes();
  void update(float dt) override;
  void draw(engine::Renderer& renderer, const engine::Transform& transform) override;

  // Two per node, plus two at each end, in strip order.
  const std::vector<engine::Vertex>& vertices() const { return vertices_; }

 private:
  struct StripNode {
    float t = 0;       // place along the line, a fraction
    float offset = 0;  // the sideways shift
  };

  engine::Point start_, end_;
  float halfWidth_ = 0, interval_ = 0, jitter_ = 0, textureLength_ = 0;
  float timer_ = 0;
  std::vector<StripNode> nodes_;
  std::vector<engine::Vertex> vertices_;
  std::vector<engine::Vertex> triangles_;  // kept between frames to spare the allocation
};
