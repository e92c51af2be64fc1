#pragma once
// Lesson 2: the first drop completes a group of four that fuses into a special tile; two guided drops fire
// it; then the battle runs until the computer's first attack, when the lesson points at the player's soil
// bar for a moment and counts itself as done.
//
// Owned by the tutorial board layer.

#include "Classes/Layers/Guide/SpecialTileGuideComponent.h"

namespace kz {

class FourFruitGuideComponent : public SpecialTileGuideComponent {
 public:
  static constexpr float kAttackTipSeconds = 1.0f;
  static constexpr float kBarTipSeconds = 3.0f;

  FourFruitGuideComponent();

  void doStep5() override;
  void doStep6();
  void doStep7();
  void onAIAttack(CCMessage* message);
  void onDelay(float dt);
};

}  // namespace kz
