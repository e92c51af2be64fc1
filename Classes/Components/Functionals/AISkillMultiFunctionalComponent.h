#pragma once
// A skill of the computer's hidden board: on a skill tile it fires the tile's skill when the opponent logic
// touches it; for a skill the computer uses it runs the skill's functionals and starts their lasting effects
// in the same call, and reports wrapping to the player's mirror of the computer's board.
//
// Ownership: as the player's skill component (SkillMultiFunctionalComponent). A barrier of the computer
// stands until the component goes: it is cleared then, so that it does not stay registered for good.

#include "Classes/Components/Functionals/SkillMultiFunctionalComponent.h"

namespace kz {

class AISkillMultiFunctionalComponent : public SkillMultiFunctionalComponent {
 public:
  AISkillMultiFunctionalComponent();
  ~AISkillMultiFunctionalComponent() override;

  bool registerMessages() override;
  // Its own rows for bus 40, whose handler is not the player's, then the rest as the player's skill does.
  void cleanupMessages() override;
  void cleanup() override;

  void onExecFunction(CCMessage* message);
  void onPlayGlobalEffectComplete(CCMessage* message) override;
  void runSpecail(engine::Object* object) override;
  void triggerSkill() override;
  void notifyRemoveResult(int wrapId, engine::Array* innerData) override;
  void notifyRemvoeEffect(engine::Array* innerData) override;

 private:
  void tearDownBarriers();
};

}  // namespace kz
