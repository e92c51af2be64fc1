#pragma once
// The scenes of the system settings, the help pages and the credits. Each reads its layout into the
// content layer at z 0 with tag 121; the help scene then shows page 1. The director owns the running scene.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class SystemSetScene : public ScreenScene {
 public:
  SystemSetScene() : ScreenScene("SystemSetScene") {}
  void loadLayer() override;
};

class HelpScene : public ScreenScene {
 public:
  HelpScene() : ScreenScene("HelpScene") {}
  void loadLayer() override;
};

class CreditsScene : public ScreenScene {
 public:
  CreditsScene() : ScreenScene("CreditsScene") {}
  void loadLayer() override;
};

}  // namespace kz
