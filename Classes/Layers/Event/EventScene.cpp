#include "Classes/Layers/Event/EventScene.h"

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Layers/Event/EventLayer.h"

namespace kz {

namespace {
// The main menu opens the event screen by name.
const bool kSceneRegistered = [] {
  LobbyHooks::shared().scenes["EventScene"] = [](int) -> BaseScene* { return EventScene::create(); };
  return true;
}();
}  // namespace

void EventScene::loadLayer() {
  createBackground();
  // The default library already knows the level badge.
  loadScreen<EventLayerLoader>(EventLayer::kLoaderName, kLayout);
}

}  // namespace kz
