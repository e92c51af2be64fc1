#pragma once
// A touch and the interface of whoever takes touches one by one.

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace engine {

// One finger (or the mouse). Locations are in design units, y up.
class Touch : public Object {
 public:
  Touch(int id, Point location) : id_(id), location_(location), start_(location), previous_(location) {}
  int getID() const { return id_; }
  Point getLocation() const { return location_; }
  Point getPreviousLocation() const { return previous_; }
  Point getStartLocation() const { return start_; }
  Point getDelta() const { return location_ - previous_; }
  void moveTo(Point location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  Point location_, start_, previous_;
};

class Event {};

// Asked in order of priority, lower first. A delegate that claims a touch in `onTouchBegan` gets its moves
// and its end; a claim by a swallowing delegate stops the touch there.
class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;
  virtual bool onTouchBegan(Touch* /*touch*/, Event* /*event*/) { return false; }
  virtual void onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
  virtual void onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
  virtual void onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}
};

}  // namespace engine
