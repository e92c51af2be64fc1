#pragma once
// Actions that move a node: in a straight line, in jumps and along a cubic Bezier curve. The "By" forms are
// relative to where the node is when the action starts, the "To" forms end at a given point.

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"

namespace engine {

// Moves its node along a path that starts where the node is when the action starts.
class PathAction : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  // Where the node is at progress t, from the start.
  virtual Point offsetAt(float t) const = 0;
  Point start_;
};

class MoveBy : public PathAction {
 public:
  static MoveBy* create(float duration, const Point& delta);
  bool init(float duration, const Point& delta);

 protected:
  Point offsetAt(float t) const override { return delta_ * t; }
  Point delta_;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Point& position);
  bool init(float duration, const Point& position);
  void startWithTarget(Node* target) override;

 private:
  Point end_;
};

// Parabolic hops of the given height; after the last the node has moved by delta.
class JumpBy : public PathAction {
 public:
  static JumpBy* create(float duration, const Point& delta, float height, unsigned jumps);
  bool init(float duration, const Point& delta, float height, unsigned jumps);

 protected:
  Point offsetAt(float t) const override;
  Point delta_;
  float height_ = 0;
  unsigned jumps_ = 1;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Point& position, float height, unsigned jumps);
  bool init(float duration, const Point& position, float height, unsigned jumps);
  void startWithTarget(Node* target) override;

 private:
  Point end_;
};

struct BezierConfig {
  Point endPosition;
  Point controlPoint1;
  Point controlPoint2;
};

// The curve's points are relative to the start.
class BezierBy : public PathAction {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);

 protected:
  Point offsetAt(float t) const override;
  BezierConfig config_;
};

// The curve's points are absolute.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;

 private:
  BezierConfig absolute_;
};

}  // namespace engine
