#include "Classes/Scenes/StartScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Login/LoginGameLayer.h"

namespace kz {

namespace {

// The offline end dialog's Cancel goes back to the title screen by this name.
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["StartScene"] = [](int) -> BaseScene* { return StartScene::create(); };
  return true;
}();

}  // namespace

void StartScene::loadLayer() {
  if (engine::Node* root = LoginGameLayer::createFromLayout(this)) getContentLayer()->addChild(root);
}

}  // namespace kz
