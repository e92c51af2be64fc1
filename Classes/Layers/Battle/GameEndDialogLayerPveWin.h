#pragma once
// The tower floor won: the floor number in the banner and the tip, and the share button.
// Owned like its base, by the battle screen's popup container.

#include "Classes/Layers/Battle/GameEndDialogLayer.h"

namespace kz {

class GameEndDialogLayerPveWin : public GameEndDialogLayer {
 public:
  static constexpr int kFloorHolder = 105;
  static constexpr int kFloorLabel = 201;
  static constexpr int kTipHolder = 7;
  static constexpr int kTipLabel = 5;
  void setWin(bool won) override;
};

class GameEndDialogLayerPveWinLoader
    : public engine::LoaderOf<GameEndDialogLayerPveWin, engine::LayerLoader> {};

}  // namespace kz
