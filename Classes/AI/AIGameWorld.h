#pragma once
// What the computer opponent asks of the computer's board layer: its board, the fruit it is about to drop
// and the drop itself, the computer's skill tiles and the items lying on its board. The board layer
// implements it and outlives the opponent it creates.

#include "Classes/AI/AIBoard.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"

namespace kz {

class AIGameWorld {
 public:
  virtual ~AIGameWorld() = default;

  virtual const AIBoard* getAIBoard() const = 0;
  // The fruit id of the current tile, the next to drop.
  virtual int getCurrentTileFruitId() const = 0;
  virtual void downCurrentTileTo(int column, int row) = 0;
  // The computer's skill tiles, oldest first; the opponent takes out those it fires.
  virtual engine::Array* getAISkillTiles() = 0;
  // The item entities lying on the board.
  virtual engine::Dictionary* getAIItems() = 0;
  // data may hold "target", a point value (column, row).
  virtual void triggerItemUse(engine::Object* item, engine::Dictionary* data) = 0;
  // The data-table id of a skill tile or an item.
  virtual int getTileEntityId(engine::Object* tile) const = 0;
};

}  // namespace kz
