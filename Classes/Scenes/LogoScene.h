#pragma once
// The first scene of the process: the logo on white, shown while the start scene is prepared, which then
// takes its place.

#include "Classes/Scenes/BaseScene.h"

namespace kz {

class LogoScene : public BaseScene {
 public:
  static constexpr const char* kLogo = "Picture/PNG/UI/logo.png";
  // A small logo is enlarged to fill the screen, but never beyond this.
  static constexpr float kMaxLogoScale = 2;

  static LogoScene* create();
  void loadLayer() override;
};

}  // namespace kz
