#pragma once
// The scene of the main menu: the orchard background and the start layer on the content layer. Entering it
// puts the game back in the lobby mode and gives back the fee of a ladder join that never started. Shown
// after login, from player creation and from every screen's way back. Made by `create`; owned by the
// director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class MainScene : public ScreenScene {
 public:
  MainScene() : ScreenScene("MainScene") {}
  static MainScene* create() { return ScreenScene::create<MainScene>(); }

  void loadLayer() override;
  void enterStartGame();
  void preload() {}
  void enterLoginGame() {}
  // A battle scene handed to the scene director (match-making and the developer menus).
  static void startGame();
  // After login: the daily-login scene (when its reward is due) or the main menu handed to the scene director
  // as its next scene, with the director's switch step reset.
  static void showAfterLogin(bool dailyLogin);

  // The developers' text menus (MainSceneDebugMenus.cpp); nothing in the game creates them.
  void createDebugMenu();
  void createTestMenu();
  void debugCallback(engine::Object* sender);
  void connCallback(engine::Object* sender);
  void loginCallback(engine::Object* sender);
  void playCallBack(engine::Object* sender);
  void aiCallBack(engine::Object* sender);
  void setCallBack(engine::Object* sender);
  void menuCloseCallback(engine::Object* sender);
};

}  // namespace kz
