#include "Classes/Layers/Task/TaskScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Task/TaskLayer.h"

namespace kz {

namespace {
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["TaskScene"] = [](int) -> BaseScene* {
    return ScreenScene::create<TaskScene>();
  };
  return true;
}();
}  // namespace

void TaskScene::loadLayer() {
  createBackground();
  loadScreen<TaskLayerLoader>(TaskLayer::kLoaderName, TaskLayer::kLayout);
}

}  // namespace kz
