/*
 * Cancel changes the scene directly, without the steps that OK runs first.
 */
#include "Classes/Layers/Battle/GameEndDialogLayerLocal.h"

#include "Classes/Scenes/SceneTable.h"

namespace kz {

void GameEndDialogLayerLocal::buttonCancelCallback(engine::Object*) {
  SceneTable::shared().showScene("StartScene");
}

}  // namespace kz
