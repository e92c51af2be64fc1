#pragma once
// The account login screen's scene: reads "LoginPlatform.ccbi" into its content layer. The director owns
// the running scene.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class LoginPlatformScene : public ScreenScene {
 public:
  LoginPlatformScene() : ScreenScene("LoginPlatformScene") {}
  void loadLayer() override;
};

}  // namespace kz
