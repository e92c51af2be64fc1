#include "Classes/Scenes/StartScene.h"

#include "Classes/Layers/Login/LoginGameLayer.h"

namespace kz {

void StartScene::loadLayer() {
  if (engine::Node* root = LoginGameLayer::createFromLayout(this)) getContentLayer()->addChild(root);
}

}  // namespace kz
