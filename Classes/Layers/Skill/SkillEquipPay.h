#pragma once
// The level-up cost popup ("SkillEquipPay.ccbi"), shown when gold or books are short: what the next level
// costs, what the player holds, and the crystal that buys the rest. Confirming or closing answers with
// bus type 127 {"result"} and closes the popup. Modal; owned by the screen it was added to.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class SkillEquipPay : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "SkillEquipPay";
  static constexpr const char* kLayout = "SkillEquipPay.ccbi";
  static constexpr int kPanel = 903;
  static constexpr int kIcon = 36;
  static constexpr int kLevel = 37;
  static constexpr int kNextLevel = 38;
  static constexpr int kGoldPrice = 33;
  static constexpr int kBookIcon = 34;
  static constexpr int kBookFrame = 35;
  static constexpr int kBooksHeld = 31;
  static constexpr int kBooksNeeded = 32;
  static constexpr int kCrystalPrice = 41;
  static constexpr int kSureButton = 40;
  static constexpr int kCloseButton = 39;
  static constexpr int kZOrder = 10000;

  // A new popup over the layer, filled for the skill; null when the layout could not be read.
  static SkillEquipPay* showOver(engine::Node* layer, int skillId);

  void loadUI() override;
  void onEnter() override;
  void changeMessage(int skillId);
  void buttonSureCallBack(engine::Object* sender);
  void buttonCloseCallBack(engine::Object* sender);

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void answer(bool result);
};

class SkillEquipPayLoader : public engine::LoaderOf<SkillEquipPay, engine::LayerLoader> {};

}  // namespace kz
