#pragma once
// The older skill tile: a skill standing in one of the battle screen's skill slots. Touched, it fires its
// skill unless the skill is cooling down, and leaves the slot; meanwhile it shows the cooldown as a clock.
//
// Ownership: as Tile; its parent is the skill slot's node. The cooldown clock and the mask are its children.

#include "Classes/Entities/Tile.h"

namespace engine {
class ProgressTimer;
}

namespace kz {

class SkillTile : public Tile {
 public:
  SkillTile();
  ~SkillTile() override;

  void onTouch() override;
  using Tile::runSpecialFunction;
  void runSpecialFunction(unsigned relationId) override;
  void disappear() override;

  // The cooldown clock over the tile while the skill cools down, gone when the time is up.
  void ShowCD();
  void runCreateSkillAnimation();
  // Into its slot node of the battle screen, transparent until the creation look has played.
  void updatePosition();
  void playCreateMusic();

  void onUseAnimationEnd();
  void onCreateAnimationEnd();
  void onCooldownEnd();

  int skillSlot = -1;

 private:
  engine::Ref<engine::ProgressTimer> cooldown_;
  engine::Ref<engine::Node> mask_;
  engine::Ref<engine::Node> effect_;
};

}  // namespace kz
