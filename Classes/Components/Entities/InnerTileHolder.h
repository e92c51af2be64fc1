#pragma once
// A component that keeps a board piece inside its own piece: a wrap's fruit, an item's covered tile. The
// board asks it for the piece when the outer one breaks or is taken. Implemented by the components that hold
// one.

namespace kz {

class GameEntity;

class InnerTileHolder {
 public:
  virtual ~InnerTileHolder() = default;
  // The held piece, or null.
  virtual GameEntity* getInnerTile() const = 0;
};

}  // namespace kz
