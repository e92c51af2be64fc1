#pragma once
// A ladder battle won before the final: the stage reached in the banner.
// Owned like its base, by the battle screen's popup container.

#include "Classes/Layers/Battle/GameEndDialogLayerLadder.h"

namespace kz {

class GameEndDialogLayerLadderWin : public GameEndDialogLayerLadder {
 public:
  static constexpr int kBannerHolder = 102;
  static constexpr int kBannerLabel = 5;
  void setWin(bool won) override;
};

class GameEndDialogLayerLadderWinLoader
    : public engine::LoaderOf<GameEndDialogLayerLadderWin, engine::LayerLoader> {};

}  // namespace kz
