#pragma once
// The popup of the player's own invitation code ("GameLoginEnter_3.ccbi"): the code the server sent and the
// first two rewards that entering a code brings. Shown over the running scene's front layer from the code
// popup; it retains the five members it binds.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"

namespace kz {

class InviteInfoLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "InviteInfoLayer";
  static constexpr const char* kLayout = "GameLoginEnter_3.ccbi";
  static constexpr int kPanel = 1;
  static constexpr int kCloseControl = 14;

  void loadUI() override;
  // Plays the opening bounce.
  void onEnter() override;
  void buttonCloseCallback(engine::Object* sender);

  engine::Sprite* getRewardIcon(int index) const {
    return index == 0 ? mRewardIcon1.get() : mRewardIcon2.get();
  }
  engine::LabelTTF* getRewardLabel(int index) const {
    return index == 0 ? mRewardLabel1.get() : mRewardLabel2.get();
  }
  engine::LabelTTF* getCodeLabel() const { return mMyInviteCode.get(); }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Ref<engine::Sprite> mRewardIcon1, mRewardIcon2;
  engine::Ref<engine::LabelTTF> mRewardLabel1, mRewardLabel2, mMyInviteCode;
};

class InviteInfoLayerLoader : public engine::LoaderOf<InviteInfoLayer, engine::LayerLoader> {};

}  // namespace kz
