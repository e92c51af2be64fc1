#pragma once
// The loaders of the classes that every screen's layout may embed besides the level badge, which the scene
// base registers: each screen's source fills its entry while the library loads. An entry left empty adds no
// loader, and a layout that names the missing class is reported by the layout reader. One instance for the
// process, main thread only.

#include <functional>

namespace engine {
class NodeLoader;
}  // namespace engine

namespace kz {

struct AppHooks {
  static AppHooks& shared();

  // New loaders (autoreleased) of the player's information bar ("TileInfoLayer"), and of the level-up reward
  // popup ("LevelUpLayer") that the scene base shows.
  std::function<engine::NodeLoader*()> makeTileInfoLayerLoader;
  std::function<engine::NodeLoader*()> makeLevelUpLayerLoader;
};

}  // namespace kz
