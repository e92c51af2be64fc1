#pragma once
// The player's board (also the tutorial board): groups of the player's kind, and during a battle against
// another player the holes and moves reported to the game server. Owned by its board layer.

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"

namespace kz {

class NetGameWorldContentComponent : public GameWorldContentComponent {
 public:
  static constexpr const char* kName = "NetGameWorldContentComponent";
  // The removal kind of holes left by a functional.
  static constexpr int kRemoveKindAround = 2;

  NetGameWorldContentComponent();
  ActiveGroupComponent* createAcitveGroup() override;
  void notifyRemoveHoles(engine::Array* points) override;
  void notifyUpdatePositions(engine::Array* moves) override;
};

}  // namespace kz
