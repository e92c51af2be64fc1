/*
 * Fills the content layer with the setting screen, built from its loader and layout over the
 * background.
 */
#include "Classes/Layers/Developer/SettingScene.h"

#include "Classes/Layers/Developer/GameSetting.h"
#include "Classes/Scenes/SceneTable.h"

namespace kz {

void SettingScene::loadLayer() {
  createBackground();
  loadScreen<GameSettingLoader>(GameSetting::kLoaderName, kLayout);
}

void SettingScene::startCallback(engine::Object*) { SceneTable::shared().showScene("MainScene"); }

}  // namespace kz
