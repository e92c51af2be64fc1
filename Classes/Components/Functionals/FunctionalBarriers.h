#pragma once
// Barrier (skill functional 107): a shield that swallows attacks; on the player's boards it lasts the skill's
// time and, left standing, strikes back; on the computer's board it counts the attacks it meets.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalBarriers : public FunctionalSkill {
 public:
  FunctionalBarriers();
  ~FunctionalBarriers() override;
  using FunctionalBase::removeResult;
  void removeResult() override;
  void removeEffect() override;
  // kMsgAIBattleAttack on the computer's board: one hit.
  void acceptMessage(CCMessage* message);
  // Ends the barrier when its board goes: registrations off and the barrier cleared, with no attack.
  void teardown();
  int getCounter() const { return counter_; }

 private:
  // The attack fruit of the tile factory of the layer that owns the board, or 0.
  int boardAttackEntityId() const;

  int counter_ = 0;
};

}  // namespace kz
