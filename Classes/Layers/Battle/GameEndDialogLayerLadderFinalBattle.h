#pragma once
// The ladder final, won or lost: the winner's or the runner-up's mark, ribbon and text; the share button for
// the winner.
// Owned like its base, by the battle screen's popup container.

#include "Classes/Layers/Battle/GameEndDialogLayerLadder.h"

namespace kz {

class GameEndDialogLayerLadderFinalBattle : public GameEndDialogLayerLadder {
 public:
  static constexpr int kMarkHolder = 102;
  static constexpr int kWinnerMark = 1;
  static constexpr int kRunnerUpMark = 2;
  static constexpr int kTitleLabel = 5;
  static constexpr int kRibbon = 6;
  static constexpr int kOkButton = 103;
  static constexpr const char* kRunnerUpRibbon = "Picture/PNG/UI/EndRunnerUpRibbon.png";
  void setWin(bool won) override;
};

class GameEndDialogLayerLadderFinalBattleLoader
    : public engine::LoaderOf<GameEndDialogLayerLadderFinalBattle, engine::LayerLoader> {};

}  // namespace kz
