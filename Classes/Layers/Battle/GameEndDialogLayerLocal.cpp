#include "Classes/Layers/Battle/GameEndDialogLayerLocal.h"

#include "Classes/Layers/Common/LobbyHooks.h"

namespace kz {

void GameEndDialogLayerLocal::buttonCancelCallback(engine::Object*) {
  LobbyHooks::shared().showScene("StartScene");
}

}  // namespace kz
