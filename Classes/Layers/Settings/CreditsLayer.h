#pragma once
// The credits ("credits.ccbi"): who made the game, and the way back to the settings. Owned by its scene's
// content layer; its two children are plain pointers into its own tree.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class CreditsLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "CreditsLayer";
  static constexpr const char* kLayout = "credits.ccbi";
  static constexpr int kShown = 102;
  static constexpr int kHidden = 101;

  void loadUI() override;
  void buttonReturnCallBack(engine::Object* sender);

  engine::Node* getShown() const { return shown_; }
  engine::Node* getHidden() const { return hidden_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Node* shown_ = nullptr;
  engine::Node* hidden_ = nullptr;
};

class CreditsLayerLoader : public engine::LoaderOf<CreditsLayer, engine::LayerLoader> {};

}  // namespace kz
