#pragma once
// The player's matched group (also the tutorial board's): the base's rules with the sounds, the fused tile
// given the player's components, a new skill tile put into a skill slot of the battle screen, and every
// change reported to the game server during a battle against another player (the attack goes to the local
// relay otherwise). Owned like every group by its board.

#include "Classes/Components/GameWorld/ActiveGroupComponent.h"

namespace kz {

class NetActiveGroupComponent : public ActiveGroupComponent {
 public:
  static constexpr int kSoundShake = 31;
  static constexpr int kSoundFuse = 35;
  static constexpr int kSoundClear = 36;
  static constexpr int kSoundFeverClear = 55;
  static constexpr int kSoundSkillCreated = 56;
  // The add-operation kind of a fused tile.
  static constexpr int kAddKindFused = 5;
  // The curse look of a tile.
  static constexpr int kEffectCurse = 38;

  void startActive() override;
  void startCloseDisappear() override;
  void doEnd() override;
  void notifyCreateSpecialTile(GameEntity* tile, int column, int row, int category,
                               int functionalId) override;
  void notifyCreateSkill(GameEntity* tile, int column, int row, int category) override;
  using ActiveGroupComponent::notifyRemoveTiles;
  void notifyRemoveTiles(engine::Array* pieces, int kind) override;
  void notifyUnWrap(engine::Array* unwraps) override;
  void notifyEnd(int entityId, int attack) override;
};

}  // namespace kz
