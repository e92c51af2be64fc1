#pragma once
// Counted boxes that carry a point, a size, a rectangle or an integer point through the engine's containers
// and the bus. One family: each holds one value (zero when made without one), copies into an independent box
// and assigns by value. Made autoreleased; the container or message that carries one retains it.

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Values.h"

namespace kz {

// A board cell in bus payloads: x the column, y the row.
struct IntPoint {
  int x = 0, y = 0;
  constexpr IntPoint() = default;
  constexpr IntPoint(int px, int py) : x(px), y(py) {}
  // Truncates toward zero.
  constexpr explicit IntPoint(const engine::Point& point)
      : x(static_cast<int>(point.x)), y(static_cast<int>(point.y)) {}
  constexpr bool operator==(const IntPoint&) const = default;
};

template <typename T>
class CCValue : public engine::Box<T> {
 public:
  using engine::Box<T>::Box;
  static CCValue* create(T value = T()) {
    auto* box = new CCValue(std::move(value));
    box->autorelease();
    return box;
  }
  // A new box with the same value and a count of 1, owned by the caller; into a given zone object, that
  // object takes the value instead.
  engine::Object* copyWithZone(engine::Zone* zone) override {
    if (zone && zone->copyObject) {
      static_cast<CCValue*>(zone->copyObject)->setValue(this->getValue());
      return zone->copyObject;
    }
    return new CCValue(this->getValue());
  }
};

using CCPointValue = CCValue<engine::Point>;
using CCSizeValue = CCValue<engine::Size>;
using CCRectValue = CCValue<engine::Rect>;
using CCIntPointValue = CCValue<IntPoint>;

}  // namespace kz
