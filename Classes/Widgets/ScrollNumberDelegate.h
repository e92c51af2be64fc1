#pragma once
// Told of the new first number of a scroll number after each swipe. Implemented by the scroll number's
// owner (the tower floor list), which the number does not own.

namespace kz {

class ScrollNumberDelegate {
 public:
  virtual ~ScrollNumberDelegate() = default;
  virtual void changeEnd(int value) = 0;
};

}  // namespace kz
