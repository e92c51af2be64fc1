#pragma once
// What a connected-cell search asks of the board: the kind of the cell at a point (x the column, y the row).
// A kind of 0 or less means no groupable tile is there.

#include "Engine/Core/Geometry.h"

namespace kz {

class TileInfoDelegate {
 public:
  virtual ~TileInfoDelegate() = default;
  virtual int tileTypeAt(const engine::Point& point) = 0;
};

}  // namespace kz
