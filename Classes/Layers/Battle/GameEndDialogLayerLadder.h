#pragma once
// A ladder battle lost before the final: the base dialog under the ladder's own class, which the ladder
// wins derive from.
// Owned like its base, by the battle screen's popup container.

#include "Classes/Layers/Battle/GameEndDialogLayer.h"

namespace kz {

class GameEndDialogLayerLadder : public GameEndDialogLayer {};

class GameEndDialogLayerLadderLoader
    : public engine::LoaderOf<GameEndDialogLayerLadder, engine::LayerLoader> {};

}  // namespace kz
