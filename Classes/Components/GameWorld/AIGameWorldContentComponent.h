#pragma once
// The computer opponent's hidden board: groups of the computer's kind, and every hole and move told to the
// local relay so that the mirror board follows. Owned by the computer's board layer.

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"

namespace kz {

class AIGameWorldContentComponent : public GameWorldContentComponent {
 public:
  static constexpr const char* kName = "AIGameWorldContentComponent";

  AIGameWorldContentComponent();
  ActiveGroupComponent* createAcitveGroup() override;
  void notifyRemoveHoles(engine::Array* points) override;
  void notifyUpdatePositions(engine::Array* moves) override;
};

}  // namespace kz
