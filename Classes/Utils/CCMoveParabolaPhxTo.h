#pragma once
// A ballistic move that reaches a target after its duration and is put exactly on it when it stops. Without
// a height it flies under the standard gravity; with a height h the gravity is chosen as -2h / duration²
// (a flight that then peaks h / 4 above a level start). Made autoreleased.

#include "Classes/Utils/CCMoveParabolaPhx.h"

namespace kz {

class CCMoveParabolaPhxTo : public CCMoveParabolaPhx {
 public:
  static CCMoveParabolaPhxTo* create(float duration, const engine::Point& target);
  static CCMoveParabolaPhxTo* create(float duration, const engine::Point& target, float height);
  bool initWithDuration(float duration, const engine::Point& target);
  bool initWithDuration(float duration, const engine::Point& target, float height);

  void startWithTarget(engine::Node* node) override;
  void stop() override;

 private:
  engine::Point end_;
  float height_ = 0;
  bool heightGiven_ = false;
};

}  // namespace kz
