#include "Classes/Scenes/DayLoginScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Popups/LoginPopLayer.h"

namespace kz {

namespace {
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["DayLoginScene"] = [](int) -> BaseScene* { return DayLoginScene::create(); };
  return true;
}();
}  // namespace

void DayLoginScene::loadLayer() {
  createBackground();
  LoginPopLayer::showIn(this);
}

}  // namespace kz
