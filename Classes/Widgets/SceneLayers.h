#pragma once
// The two layers of a scene that widgets float on: the front layer (dialogs, the wait spinner, the tutorial
// cover) and the content layer (the unlock splashes). The scene base implements it; the scene owns both.

namespace engine {
class Node;
}  // namespace engine

namespace kz {

class SceneLayers {
 public:
  virtual ~SceneLayers() = default;
  virtual engine::Node* frontLayer() const = 0;
  virtual engine::Node* contentLayer() const = 0;
};

// The running scene's front layer; the running scene itself when it has no such layers; null when no scene
// runs.
engine::Node* runningFrontLayer();
// Likewise the content layer.
engine::Node* runningContentLayer();

}  // namespace kz
