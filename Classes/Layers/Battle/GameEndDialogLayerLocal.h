#pragma once
// The offline battle, won or lost: OK plays again, Cancel goes back to the title screen.
// Owned like its base, by the battle screen's popup container.

#include "Classes/Layers/Battle/GameEndDialogLayer.h"

namespace kz {

class GameEndDialogLayerLocal : public GameEndDialogLayer {
 public:
  void buttonCancelCallback(engine::Object* sender) override;
};

class GameEndDialogLayerLocalLoader : public engine::LoaderOf<GameEndDialogLayerLocal, engine::LayerLoader> {
};

}  // namespace kz
