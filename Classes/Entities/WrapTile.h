#pragma once
// The older wrap tile: a cover over an inner tile (frost 102, chain 103, vine 105, or a plain wrap) that
// breaks with its own look and a land bomb, and gives its inner tile back to the board.
//
// Ownership: as Tile; it retains its inner tile, which is its child while wrapped.

#include "Classes/Entities/Tile.h"

namespace kz {

class WrapTile : public Tile {
 public:
  static constexpr int kInnerZ = -10;
  static constexpr int kFrost = 102, kChain = 103, kVine = 105;

  WrapTile();
  ~WrapTile() override;

  // The entity's set-up, the inner tile placed inside, and the standing look of a chain or a vine.
  void setup() override;
  void cleanupComponents() override;
  // Breaks as by a plain hit.
  void disappear() override;
  // The wrap's break look by its id (a vine hit by argument 1 shows the lighter look), then the land bomb.
  virtual void disappear(int argument);
  virtual void retainInner(Tile* tile);
  // Takes the inner tile out onto the wrap's parent at the wrap's place, with a functional component,
  // settled. Null, with an assertion, when there is none.
  virtual engine::Ref<Tile> releaseInner();

  Tile* getInnerTile() const { return inner_.get(); }
  void setInnerTile(Tile* tile) { inner_ = tile; }

  int innerZ = kInnerZ;
  int value = 1;
  int priority = 0;

 protected:
  // Bus 33 with the land bomb (type 10) at the cell, to the bus object.
  void sendLandBomb();
  void dropDecoration(engine::Ref<engine::Node>& decoration);

  engine::Ref<Tile> inner_;
  engine::Ref<engine::Node> decorations_[2];
};

}  // namespace kz
