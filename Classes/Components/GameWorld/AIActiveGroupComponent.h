#pragma once
// The computer's matched group: the base's rules on the computer's side (its skill model, its limit of four
// skill tiles, its attack strength), the fused tile given the computer's components, the skill tile kept in
// the computer's layer, and every change told to the local relay, which replays it on the mirror board and
// carries the attack to the player. It posts nothing of its own on the bus. Owned like every group by its
// board.

#include "Classes/Components/GameWorld/ActiveGroupComponent.h"

namespace kz {

class AIActiveGroupComponent : public ActiveGroupComponent {
 public:
  void notifyCreateSpecialTile(GameEntity* tile, int column, int row, int category,
                               int functionalId) override;
  void notifyCreateSkill(GameEntity* tile, int column, int row, int category) override;
  using ActiveGroupComponent::notifyRemoveTiles;
  void notifyRemoveTiles(engine::Array* pieces, int kind) override;
  void notifyUnWrap(engine::Array* unwraps) override;
  void notifyEnd(int entityId, int attack) override;

 protected:
  bool isPlayerSide() const override { return false; }
  bool hasSkillRoom() const override;
};

}  // namespace kz
