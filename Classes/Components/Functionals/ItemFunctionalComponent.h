#pragma once
// The older form of an item's component: a list of item functionals run together when the owner asks
// (kMsgExecFunction), after the player has chosen a target cell when the item needs one; when the effect has
// played their results are taken off the board. The live items use TargetMultiFunctionalComponent.
//
// Ownership: filed on the item, which owns it; it holds its functionals and, while a target is awaited, the
// execution data. The game world layer is not retained.

#include "Classes/Components/Functionals/FunctionalComponent.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

class ItemFunctionalComponent : public FunctionalComponent {
 public:
  ItemFunctionalComponent();
  ~ItemFunctionalComponent() override;

  bool init() override;
  bool registerMessages() override;

  void onExecFunction(CCMessage* message) override;
  void onChangeFunction(CCMessage* message) override;
  void onPlayGlobalEffectComplete(CCMessage* message) override;
  void onChooseTarget(CCMessage* message);
  // Every functional's `execWithData`, last to first, then kMsgUseItemComplete to the owner.
  void runFunctionWithData(engine::Dictionary* data);

  void addFunctional(FunctionalBase* functional);
  void removeFunctional(FunctionalBase* functional);
  // Builds an item functional (10, 22, 23, 24) and appends it; null (logged) for any other id.
  FunctionalBase* addFunctinalWithId(int id, int unused);

  engine::Array* getFunctionals() const { return functionals_.get(); }
  bool isNeedTarget() const { return needTarget_; }
  void setNeedTarget(bool needTarget) { needTarget_ = needTarget; }
  engine::Object* getTarget() const { return target_.get(); }

 private:
  FunctionalBase* buildItemFunctional(int id);

  engine::Ref<engine::Array> functionals_;
  engine::Ref<engine::Object> target_;
  bool needTarget_ = false;
  engine::Ref<engine::Dictionary> kept_;
};

}  // namespace kz
