/*
 * Copies one piece of the board component into an AITile, so that the opponent works on plain
 * values instead of entities.
 */
#include "Classes/AI/ContentAIBoard.h"

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"

namespace kz {

bool ContentAIBoard::tileAt(int column, int row, AITile& out) const {
  // The range is tested first, so the component is not asked for a cell outside its board.
  if (!board_ || !GameWorldContentComponent::isOnBoard(column, row)) return false;
  const GameEntity* entity = board_->tileAt(column, row);
  if (!entity) return false;
  out = {.category = entity->category,
         .entityId = static_cast<int>(entity->entityId),
         .functionalId = entity->functionalId,
         .state = entity->state,
         .moving = entity->moving,
         .targeted = entity->targeted};
  return true;
}

}  // namespace kz
