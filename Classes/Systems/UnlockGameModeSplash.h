#pragma once
// What the effect system needs of the game-mode unlock splash, the layer of class "UnlockGameModeLayer"
// that the battle screens implement: the unlock type (1 PvP, 2 ladder) and the end of its animation. The
// splash's layout owns it like any layer.

#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Scene/Layer.h"

namespace kz {

class UnlockGameModeSplash : public engine::Layer {
 public:
  virtual void setUnlockModleType(int type) = 0;
  virtual void animationComplete() = 0;
};

// Builds the splash through the battle screens' maker (FrameHooks); null when there is none or its
// initialisation failed.
class UnlockGameModeLayerLoader : public engine::LayerLoader {
 public:
  engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace kz
