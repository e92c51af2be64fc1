#pragma once
// The invitation code popup ("GameLoginEnter_1.ccbi"): a field for a code received from another player,
// the send button, the way to the player's own code and the close button. A sent code waits under the
// spinner for the server's answer (bus 165); until it comes the popup ignores its three buttons, since the
// answer is the only thing that hides the spinner and applies the rewards. An accepted code opens the
// reward popup; in every case the answer closes this one.
//
// Shown by the main menu over the running scene's front layer; it retains its label and its field.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Ui/EditBox.h"

class CCMessage;

namespace kz {

class InviteInputLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "InviteInputLayer";
  static constexpr const char* kLayout = "GameLoginEnter_1.ccbi";
  static constexpr const char* kFieldPicture = "Picture/PNG/UI/pft_empty.png";
  static constexpr int kPanel = 1;
  static constexpr int kFieldPlace = 13;
  static constexpr int kFirstControl = 14;
  static constexpr int kLastControl = 16;
  // The field is this much narrower than its place, half on each side.
  static constexpr float kFieldInset = 20;

  void loadUI() override;
  void onEnter() override;
  void onExit() override;
  // The end of the opening timeline: the field is made now, once.
  void animationComplete();
  // Bus 165: the rewards of an accepted code, or nothing after a refusal.
  void onGetReward(CCMessage* message);

  void buttonCloseCallback(engine::Object* sender);
  void buttonMyInviteCodeCallback(engine::Object* sender);
  void buttonGetRewardCallback(engine::Object* sender);

  engine::EditBox* getCodeBox() const { return codeBox_.get(); }
  bool isWaiting() const { return waiting_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Ref<engine::LabelTTF> mInviteCode;
  engine::Ref<engine::EditBox> codeBox_;
  bool waiting_ = false;
};

class InviteInputLayerLoader : public engine::LoaderOf<InviteInputLayer, engine::LayerLoader> {};

}  // namespace kz
