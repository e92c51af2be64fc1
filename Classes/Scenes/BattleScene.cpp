#include "Classes/Scenes/BattleScene.h"

#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Common/LobbyHooks.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["BattleScene"] = [](int) -> BaseScene* { return BattleScene::create(); };
  return true;
}();

}  // namespace

BattleScene::BattleScene() : ScreenScene("BattleScene") { engine::log("BattleScene create"); }

void BattleScene::loadLayer() {
  createBackground();
  battleMain_ =
      dynamic_cast<BattleMain*>(loadScreen<BattleMainLoader>(BattleMain::kLoaderName, BattleMain::kLayout));
  if (battleMain_) battleMain_->setTag(kLayerTag);
}

}  // namespace kz
