#pragma once
// The older item tile: an item lying over a tile of the board, which it hides until it is used up. Its
// special function plays the item's board-wide effect and runs its functionals.
//
// Ownership: as Tile; it retains the covered tile while it holds it.

#include "Classes/Entities/WrapTile.h"

namespace kz {

class ItemTile : public WrapTile {
 public:
  // The entity's set-up only.
  void setup() override;
  // An item has no effect component and changes no functional.
  void setupComponents() override;
  void activeFunctional() override;
  // Keeps the covered tile, new and hidden.
  void retainInner(Tile* tile) override;
  // Gives the covered tile back, settled and shown, and lets it go.
  engine::Ref<Tile> releaseInner() override;
  using Tile::runSpecialFunction;
  void runSpecialFunction(unsigned relationId) override;
};

}  // namespace kz
