/*
 * Asks the director for the running scene and cross-casts it to the layer interface, with a
 * pointer to member picking the layer, so both lookups share the same fallback to the scene.
 */
#include "Classes/Widgets/SceneLayers.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

namespace kz {
namespace {

engine::Node* layerOfRunningScene(engine::Node* (SceneLayers::*layer)() const) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  auto* layers = dynamic_cast<SceneLayers*>(scene);
  if (!layers) return scene;
  return (layers->*layer)();
}

}  // namespace

engine::Node* runningFrontLayer() { return layerOfRunningScene(&SceneLayers::frontLayer); }

engine::Node* runningContentLayer() { return layerOfRunningScene(&SceneLayers::contentLayer); }

}  // namespace kz
