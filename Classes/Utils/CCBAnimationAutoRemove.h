#pragma once
// Removes a one-shot layout animation's node from its parent when the animation ends. A screen makes one,
// names it as the animation's completion target with `animationCompleteCallback`, stores the node in it and
// lets its own reference go: the animation manager keeps it until the node goes.

#include "Engine/Core/Object.h"

namespace engine {
class Node;
}

namespace kz {

class CCBAnimationAutoRemove : public engine::Object {
 public:
  static CCBAnimationAutoRemove* create(engine::Node* node = nullptr);
  bool init() { return true; }
  // The node is not retained: it owns the animation that owns this object.
  bool init(engine::Node* node);
  // Removes the node from its parent, cleaning it up.
  void animationCompleteCallback();

 private:
  engine::Node* node_ = nullptr;
};

}  // namespace kz
