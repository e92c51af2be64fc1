#include "Classes/Scenes/StartScene.h"

#include "Classes/AppHooks.h"
#include "Classes/Initializer.h"

namespace kz {

StartScene* StartScene::create() { return engine::createAutoreleased<StartScene>(); }

void StartScene::loadLayer() {
  createBackground();
  if (const auto& make = AppHooks::shared().makeLoginScreen) {
    if (engine::Node* login = make()) getContentLayer()->addChild(login);
    return;
  }
  Initializer* initializer = Initializer::sharedInitializer();
  if (!initializer->isSetupDone()) initializer->setup();
}

}  // namespace kz
