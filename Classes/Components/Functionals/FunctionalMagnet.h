#pragma once
// Magnet (skill functional 109): every attack that arrives during the skill's time sets the soil back.
// Ownership: held by the skill's component (Functional skill lifecycle).

#include "Classes/Components/Functionals/FunctionalSkill.h"

namespace kz {

class FunctionalMagnet : public FunctionalSkill {
 public:
  FunctionalMagnet();
  ~FunctionalMagnet() override;
  using FunctionalBase::removeResult;
  void removeResult() override;
  void removeEffect() override;
  void acceptMessage(CCMessage* message);
};

}  // namespace kz
