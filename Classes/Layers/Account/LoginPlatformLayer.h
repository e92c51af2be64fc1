#pragma once
// The account login screen ("LoginPlatform.ccbi"): an account name and a password typed into two edit
// boxes that the screen makes over the layout's places, sent to the agent server; a refusal or empty
// fields are told on the message label. Owned by its scene's content layer; it retains its edit boxes,
// and its other nodes are plain pointers into its own tree.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/EditBox.h"

class CCMessage;

namespace kz {

class LoginPlatformLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "LoginPlatformLayer";
  static constexpr const char* kLayout = "LoginPlatform.ccbi";
  static constexpr const char* kEditBackground = "Picture/PNG/UI/pft_empty.png";
  static constexpr int kContainer = 1;
  static constexpr int kHint = 10;
  static constexpr int kMessage = 11;
  static constexpr int kNamePlace = 12;
  static constexpr int kPasswordPlace = 13;
  static constexpr int kEditPriority = -901;

  void loadUI() override;
  bool onAssignCustomProperty(engine::Object* target, const std::string& name,
                              const engine::LayoutValue& value) override;

  void buttonLoginCallBack(engine::Object* sender);
  void buttonCloseCallBack(engine::Object* sender);
  void buttonCreateAccountCallback(engine::Object* sender);
  void buttonGetPasswordCallback(engine::Object* sender);
  void buttonReturnCallBack(engine::Object* sender);

  void onLoggedIn(CCMessage* message);
  void onLoginFailure(CCMessage* message);

  engine::EditBox* getNameBox() const { return nameBox_.get(); }
  engine::EditBox* getPasswordBox() const { return passwordBox_.get(); }
  std::string messageText() const;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::EditBox* makeBox(engine::Node* place, float x, float y, const std::string& text);
  void tell(const char* key);
  void stopListening();

  engine::Ref<engine::EditBox> nameBox_;
  engine::Ref<engine::EditBox> passwordBox_;
  engine::Node* hint_ = nullptr;
  engine::Node* message_ = nullptr;
  float inputFixX_ = 0;
  float inputFixY_ = 0;
  float userNameEditBoxX_ = 0;
  float userNameEditBoxY_ = 0;
  float passwordEditBoxX_ = 0;
  float passwordEditBoxY_ = 0;
};

class LoginPlatformLayerLoader : public engine::LoaderOf<LoginPlatformLayer, engine::LayerLoader> {};

}  // namespace kz
