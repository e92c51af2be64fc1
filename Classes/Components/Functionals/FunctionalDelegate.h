#pragma once
// Told of every removal a functional makes, so that it can become an attack. Implemented by the components
// that hold a special tile's functional; never owned by the functional.

namespace engine {
class Array;
}

namespace kz {

class FunctionalDelegate {
 public:
  virtual ~FunctionalDelegate() = default;
  // removed: the entities taken off the board; holes: a `CCPointValue` (column, row) for each of them.
  virtual void attackUseResult(engine::Array* removed, engine::Array* holes) = 0;
};

}  // namespace kz
