/*
 * Asks FrameHooks for the maker at each call and leaves the parent and reader unused.
 */
#include "Classes/Systems/UnlockGameModeSplash.h"

#include "Classes/Widgets/FrameHooks.h"

namespace kz {

engine::Node* UnlockGameModeLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
  const auto& make = FrameHooks::shared().makeUnlockGameModeLayer;
  return make ? make() : nullptr;
}

}  // namespace kz
