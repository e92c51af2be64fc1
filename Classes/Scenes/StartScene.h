#pragma once
// The start scene: the orchard background and, on its content layer, the login screen, which brings the
// data files up to date and then runs the one-time set-up before the player logs in. The login screen is the
// lobby's (AppHooks::makeLoginScreen); in a build without it, the scene runs the set-up itself, as the login
// screen would once the files are current.

#include "Classes/Scenes/BaseScene.h"

namespace kz {

class StartScene : public BaseScene {
 public:
  static StartScene* create();
  void loadLayer() override;
};

}  // namespace kz
