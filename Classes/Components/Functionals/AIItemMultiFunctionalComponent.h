#pragma once
// An item of the computer's hidden board: a use runs the item's functionals and takes their results off the
// board in the same call, with no effect to wait for.
//
// Ownership: filed on the item, which owns it; it retains its functionals, the target and the kept payload.

#include "Classes/Components/Functionals/MultiFunctionalComponent.h"

namespace kz {

class AIItemMultiFunctionalComponent : public MultiFunctionalComponent {
 public:
  AIItemMultiFunctionalComponent();
  ~AIItemMultiFunctionalComponent() override;

  bool registerMessages() override;
  void runSpecail(engine::Object* object) override;
  void onChooseTarget(CCMessage* message);
  void onPlayGlobalEffectComplete(CCMessage* message) override;

  void setNeedTarget(bool needTarget) { needTarget_ = needTarget; }

 private:
  bool needTarget_ = false;
  engine::Ref<engine::Object> target_;
  engine::Ref<engine::Object> keptPayload_;
};

}  // namespace kz
