#pragma once
// A skill on the player's boards, in two roles. On a skill tile it fires the tile's skill when the tile is
// touched. For a skill in use it holds the skill's functionals: the board-wide effect runs them, its
// completion starts their lasting effects, and the wrapping they do is reported to the opponent's mirror.
//
// Ownership: on a skill tile, filed on the tile, which owns it. For a skill in use, made and owned by the
// battle component (its owner, unretained), which keeps it until its last lasting effect has ended and calls
// `cleanupSkillContinue` when it is torn down first. It retains its functionals; they see it as their
// owner component and skill delegate, unretained.

#include "Classes/Components/Functionals/FunctionalSkill.h"
#include "Classes/Components/Functionals/MultiFunctionalComponent.h"

namespace kz {

class SkillMultiFunctionalComponent : public MultiFunctionalComponent, public FunctionalSkillDelegate {
 public:
  SkillMultiFunctionalComponent();
  ~SkillMultiFunctionalComponent() override;

  bool registerMessages() override;
  // Only the component's own rows: the battle component's rows for the lasting effects have the component
  // as receiver too, and must stay until the last effect has finished.
  void cleanupMessages() override;

  void onExecFunction(CCMessage* message);
  void onPlayGlobalEffectComplete(CCMessage* message) override;
  void runSpecail(engine::Object* object) override;
  void onTriggerSkill(CCMessage* message);
  virtual void triggerSkill();
  void notifyRemoveResult(int wrapId, engine::Array* innerData) override;
  void notifyRemvoeEffect(engine::Array* innerData) override;
  // Ends every lasting effect now: timers stopped, delegates cleared, effects removed; a standing barrier is
  // only cleared, since the battle it would attack is over.
  void cleanupSkillContinue();
  void onCleanupSkillContinue(CCMessage* message);

 protected:
  void removeOwnRows();
};

}  // namespace kz
