#pragma once
// The backdrop that popup layouts put under their content: a colour layer (colour and opacity from the
// layout) that claims and swallows every touch that begins while it is on screen, at priority -900, so
// nothing under the popup reacts. A popup's own buttons sit above it. Owned by the popup's tree.

#include "Engine/Core/Object.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/LayerColorLoader.h"
#include "Engine/Scene/Layer.h"

namespace kz {

class CoverLayer : public engine::LayerColor, public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLoaderName = "CoverLayer";
  static constexpr int kTouchPriority = -900;
  static constexpr engine::Color3B kShadowColor{128, 128, 128};
  static constexpr uint8_t kShadowOpacity = 140;

  bool init() override;
  // Shows or hides a grey shadow over the backdrop, made on first use.
  void setUseShadow(bool useShadow);
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 private:
  bool useShadow_ = false;
  engine::Ref<engine::LayerColor> shadow_;
};

class CoverLayerLoader : public engine::LoaderOf<CoverLayer, engine::LayerColorLoader> {};

}  // namespace kz
