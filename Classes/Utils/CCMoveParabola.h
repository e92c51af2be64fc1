#pragma once
// Moves a node along y = A·x² + B·x + C while x advances at a steady speed. The base move made by its own
// `create` keeps its start height (A = B = 0, C = the start's y); `CCMoveParabolaTo` fits the curve through a
// start and a target. An engine interval action, made autoreleased and run on a node or in a sequence.

#include "Classes/Utils/CCVelocityMove.h"

namespace kz {

class CCMoveParabola : public CCVelocityMove {
 public:
  static CCMoveParabola* create(float duration, const engine::Point& velocity);

  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  void step(float dt) override;
  engine::Action* reverse() const override;

  CCMoveParabola() { gravity_ = kGravity; }

 protected:
  static constexpr float kGravity = -10;  // kept, but not part of this family's curve

  double a_ = 0, b_ = 0, c_ = 0;
  float travelX_ = 0;  // how far x goes over the whole move
};

}  // namespace kz
