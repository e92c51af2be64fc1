#pragma once
// Actions that happen at once on their first step (or where a sequence reaches them): visibility, placing,
// and taking the node out of its parent.

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"

namespace engine {

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  bool init() { return true; }
  void update(float t) override;
};

class Place : public ActionInstant {
 public:
  static Place* create(const Point& position);
  bool init(const Point& position);
  void update(float t) override;

 private:
  Point position_;
};

// Removes the node from its parent, with cleanup unless told otherwise (which also stops this action).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  void update(float t) override;

 private:
  bool cleanup_ = true;
};

}  // namespace engine
