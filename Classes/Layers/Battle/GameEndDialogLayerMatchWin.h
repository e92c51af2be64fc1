#pragma once
// A PvP battle won: the share button, the win streak, and the first-win flag of the client data.
// Owned like its base, by the battle screen's popup container.

#include "Classes/Layers/Battle/GameEndDialogLayer.h"

namespace kz {

class GameEndDialogLayerMatchWin : public GameEndDialogLayer {
 public:
  static constexpr int kStreakNode = 103;
  static constexpr int kStreakLabel = 202;
  void setWin(bool won) override;
};

class GameEndDialogLayerMatchWinLoader
    : public engine::LoaderOf<GameEndDialogLayerMatchWin, engine::LayerLoader> {};

}  // namespace kz
