/*
 * Loads a screen's layout into the scene's content layer and makes a scene the running one. The
 * loader is registered before the read, because the reader finds classes by name, and the root is
 * attached only if the read succeeded.
 */
#include "Classes/Layers/Common/ScreenScene.h"

#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Scene/Director.h"

namespace kz {

ScreenScene::~ScreenScene() { engine::log("%s destroy", name_.c_str()); }

void ScreenScene::showNow(engine::Scene* scene) {
  if (!scene) return;
  engine::Director* director = engine::Director::getInstance();
  // Replacing needs a scene already running; the first scene of the process has to be started
  // instead.
  if (director->getRunningScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
}

engine::Node* ScreenScene::loadScreen(const char* loaderName, engine::NodeLoader* loader, const char* file) {
  engine::NodeLoaderLibrary* library = getDefaultLoaderLibrary();
  library->registerNodeLoader(loaderName, loader);
  engine::Node* root = AnimationHelper::getCCBINodeWithLoaderLibrary(library, file, this);
  if (root) getContentLayer()->addChild(root);
  return root;
}

}  // namespace kz
