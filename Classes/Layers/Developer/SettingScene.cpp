#include "Classes/Layers/Developer/SettingScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Developer/GameSetting.h"

namespace kz {

namespace {
// The login screen and the main menu open the setting by name.
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["SettingScene"] = [](int) -> BaseScene* { return SettingScene::create(); };
  return true;
}();
}  // namespace

void SettingScene::loadLayer() {
  createBackground();
  loadScreen<GameSettingLoader>(GameSetting::kLoaderName, kLayout);
}

void SettingScene::startCallback(engine::Object*) { LobbyHooks::shared().showScene("MainScene"); }

}  // namespace kz
