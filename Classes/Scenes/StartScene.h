#pragma once
// The scene of the login screen: no background of its own (the title picture is part of the layout), the
// login layer on the content layer. The application shows it after the logo, and the game returns to it
// after a fatal network error. Made by `create`; owned by the director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class StartScene : public ScreenScene {
 public:
  StartScene() : ScreenScene("StartScene") {}
  static StartScene* create() { return ScreenScene::create<StartScene>(); }

  void loadLayer() override;
};

}  // namespace kz
