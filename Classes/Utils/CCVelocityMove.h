#pragma once
// What the parabolic and ballistic moves share: the node's position when the move starts, the last position
// it was put at, a velocity and a gravity. An engine interval action; the moves derive from it.

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"

namespace kz {

class CCVelocityMove : public engine::ActionInterval {
 public:
  bool initWithDuration(float duration, const engine::Point& velocity);
  void startWithTarget(engine::Node* target) override;
  const engine::Point& getLastPosition() const { return last_; }

 protected:
  bool initWithDuration(float duration) { return ActionInterval::initWithDuration(duration); }
  // Puts the node there and remembers it.
  void place(const engine::Point& position);

  engine::Point start_;
  engine::Point last_;
  engine::Point velocity_;
  float gravity_ = 0;
};

// Constructs a move, initialises it with the arguments and autoreleases it: every move's `create`.
template <typename Move, typename... Args>
Move* createMove(const Args&... args) {
  auto* move = new Move();
  move->initWithDuration(args...);
  move->autorelease();
  return move;
}

}  // namespace kz
