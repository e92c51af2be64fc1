#pragma once
// The scene of the developers' server setting ("GameSetting.ccbi"): the orchard background and the setting
// screen on the content layer. The login screen, the main menu and the developer menu open it. Made by
// `create`; owned by the director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class SettingScene : public ScreenScene {
 public:
  static constexpr const char* kLayout = "GameSetting.ccbi";

  SettingScene() : ScreenScene("SettingScene") {}
  static SettingScene* create() { return ScreenScene::create<SettingScene>(); }

  void loadLayer() override;
  // The main menu in place of this scene; no button leads here.
  void startCallback(engine::Object* sender);
};

}  // namespace kz
