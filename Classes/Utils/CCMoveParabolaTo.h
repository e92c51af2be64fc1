#pragma once
// Throws a node to a point along a parabola through the start and the target that lies `height` above the
// start's height halfway across in x: the first leg of a falling fruit's flight. The start and the target
// must differ in x (for equal x the caller moves in a straight line). Made autoreleased.

#include "Classes/Utils/CCMoveParabola.h"

namespace kz {

class CCMoveParabolaTo : public CCMoveParabola {
 public:
  // With the tuning record's "ThrowHigh" (`KZConfig::gameConfig`; 150 unless the configuration file sets it)
  // as the height, read when the move is made.
  static CCMoveParabolaTo* create(float duration, const engine::Point& target);
  static CCMoveParabolaTo* create(float duration, const engine::Point& target, float height);
  bool initWithDuration(float duration, const engine::Point& target);
  bool initWithDuration(float duration, const engine::Point& target, float height);

  void startWithTarget(engine::Node* node) override;

 private:
  engine::Point end_;
  float height_ = 0;
};

}  // namespace kz
