/*
 * Creates the background, then loads the task layout as the scene's screen.
 */
#include "Classes/Layers/Task/TaskScene.h"

#include "Classes/Layers/Task/TaskLayer.h"

namespace kz {

void TaskScene::loadLayer() {
  createBackground();
  loadScreen<TaskLayerLoader>(TaskLayer::kLoaderName, TaskLayer::kLayout);
}

}  // namespace kz
