#pragma once
// An item on the player's board. When it is used it may first ask the player for a target cell, then asks for
// the item's effect and runs the item's functionals there; the effect's completion takes their results off.
//
// Ownership: filed on the item, which owns it. It retains the target and the payload it keeps while a target
// is awaited, and, like its base, holds the item from the effect request until the completion.

#include "Classes/Components/Functionals/MultiFunctionalComponent.h"

namespace kz {

class TargetMultiFunctionalComponent : public MultiFunctionalComponent {
 public:
  TargetMultiFunctionalComponent();
  ~TargetMultiFunctionalComponent() override;

  bool registerMessages() override;
  void cleanupMessages() override;

  // Asks for a target first when the item needs one and has none; else `runSpecail`.
  void onRunSpecail(CCMessage* message);
  void onChooseTarget(CCMessage* message);
  void runSpecail(engine::Object* object) override;
  void onPlayGlobalEffectComplete(CCMessage* message) override;

  bool getNeedTarget() const { return needTarget_; }
  void setNeedTarget(bool needTarget) { needTarget_ = needTarget; }
  engine::Object* getTarget() const { return target_.get(); }

 private:
  bool needTarget_ = false;
  engine::Ref<engine::Object> target_;
  engine::Ref<engine::Object> keptPayload_;
};

}  // namespace kz
