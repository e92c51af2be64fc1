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

  // Developer aids kept beside the login scene, which is where the game lands after dropping a session.
  // Logs every cached texture with its reference count, to spot pictures that a left screen still holds.
  static void logTextureReferences();
  // Drops what no screen uses any more: unused sprite frames, the idle particle systems and the engine's
  // cached data.
  static void releaseUnusedCaches();
  // The scene as the login screen is entered: without a transition, so unchanged.
  static engine::Scene* withTransition(engine::Scene* scene) { return scene; }
};

}  // namespace kz
