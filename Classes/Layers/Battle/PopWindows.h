#pragma once
// The pause popup ("PopWindows.ccbi") over the battle screen: it blocks touches to the boards (the battle
// itself goes on) and offers to continue (button 101) or to leave the battle as a loss (button 102).
//
// Owned by the battle screen, which it is added to; removes itself with clean-up when either is pressed.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class PopWindows : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "PopWindows";
  static constexpr const char* kLayout = "PopWindows.ccbi";
  static constexpr int kContinueTag = 101;
  static constexpr int kExitTag = 102;

  void loadUI() override;
  void onEnter() override;

  void buttonContinueCallBack(engine::Object* sender);
  void buttonExitCallBack(engine::Object* sender);
  engine::Node* getContinueButton() const { return continue_; }
  engine::Node* getExitButton() const { return exit_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Node* continue_ = nullptr;
  engine::Node* exit_ = nullptr;
};

class PopWindowsLoader : public engine::LoaderOf<PopWindows, engine::LayerLoader> {};

}  // namespace kz
