#pragma once
// What the widgets and the effect system ask of code that lives elsewhere: the running scene's layers (the
// scene framework fills them when it starts), the backdrop class of popup layouts (the lobby screens), the
// game-mode unlock splash (the battle screens) and a tower floor's monster picture (the tower model). Each
// provider fills its entries once; an empty entry answers null or "". One instance for the process, main
// thread only.

#include <functional>
#include <string>

namespace engine {
class Layer;
class Node;
class NodeLoader;
}  // namespace engine

namespace kz {

struct FrameHooks {
  static FrameHooks& shared();

  // The running scene's front layer (dialogs, the wait spinner, the tutorial cover) and content layer
  // (the unlock splashes).
  std::function<engine::Node*()> frontLayer;
  std::function<engine::Node*()> contentLayer;

  // A new loader (autoreleased) for the class "CoverLayer", the backdrop that swallows every touch.
  std::function<engine::NodeLoader*()> makeCoverLayerLoader;
  // A new, initialised "UnlockGameModeLayer" splash (autoreleased; an UnlockGameModeSplash), or null.
  std::function<engine::Layer*()> makeUnlockGameModeLayer;
  // The "Icon" of the floor's "TowerMonster" row, relative to "Picture/PNG/"; "" when there is none.
  std::function<std::string(int floor)> towerFloorMonsterIcon;
};

// The running scene's front layer, or null when no scene runs. Until the scene framework fills the hook, the
// running scene itself.
engine::Node* runningFrontLayer();
// Likewise the content layer.
engine::Node* runningContentLayer();

}  // namespace kz
