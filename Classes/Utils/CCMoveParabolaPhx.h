#pragma once
// Moves a node ballistically: a steady x speed and a y speed under constant gravity (-1000 points per second
// squared), following the action's elapsed time. Made autoreleased.

#include "Classes/Utils/CCVelocityMove.h"

namespace kz {

class CCMoveParabolaPhx : public CCVelocityMove {
 public:
  static constexpr float kGravity = -1000;

  static CCMoveParabolaPhx* create(float duration, const engine::Point& velocity);

  void update(float t) override;
  engine::Action* reverse() const override;

  CCMoveParabolaPhx() { gravity_ = kGravity; }
};

}  // namespace kz
