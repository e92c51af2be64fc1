#pragma once
// The player's fruits and wraps: turns a fruit's explosion, a wrap's explosion and a wrap's break into
// board-wide effect requests (bus 33), which the board layer's dispatcher draws.
//
// Ownership: filed on its piece, which owns it; the piece is not retained.

#include "Classes/Components/Component.h"

namespace kz {

class GameEntity;

class TransferEffectComponent : public Component {
 public:
  static constexpr const char* kName = "TransferEffectComponent";

  // The break looks of "warpFruitdisapper", by wrap id; other wraps show the plain break.
  static constexpr int kFrostWrap = 102, kChainWrap = 103, kVineWrap = 105;
  enum BreakLook : int { kFrostBreak = 0, kChainBreak = 1, kVineBreak = 3, kPlainBreak = 4 };

  TransferEffectComponent();
  ~TransferEffectComponent() override;

  bool registerMessages() override;
  void cleanupMessages() override;

 private:
  GameEntity* tile() const;
  void onWrapExplode(CCMessage* message);
  void onFruitExplode(CCMessage* message);
  void onWrapDisappear(CCMessage* message);
};

}  // namespace kz
