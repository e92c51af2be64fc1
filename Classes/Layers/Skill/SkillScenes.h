#pragma once
// The scenes of the skill screen and of the level-up screen. The opener sets their public members after
// `init` and before the switch: the skill scene's remembered slots and focus (and whether to play the
// unlock splash), the level-up scene's skill and the skill screen's slots to return with. The director
// owns the running scene.

#include <array>
#include <vector>

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class SkillScene : public ScreenScene {
 public:
  SkillScene() : ScreenScene("SkillScene") {}
  void loadLayer() override;
  // Posts the unlock splash of the skill.
  void runlockAnimation(int skillId);

  bool unlockAnimation = false;
  bool remembered = false;
  std::array<int, 3> slots{};
  int focus = 0;
};

class SkillLevelScene : public ScreenScene {
 public:
  SkillLevelScene() : ScreenScene("SkillLevelScene") {}
  void loadLayer() override;
  // The remembered slots of the same skill family as the new skill now hold it.
  void change(int newSkillId);

  bool fromEquipment = false;
  std::vector<int> slots;
  int skillId = 0;
};

}  // namespace kz
