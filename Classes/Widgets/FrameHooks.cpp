/*
 * Picks the node that widgets attach to: null when no scene runs, without calling the hook;
 * otherwise whatever the hook returns, even null, with the scene itself standing in only while the
 * hook is unset.
 */
#include "Classes/Widgets/FrameHooks.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

namespace kz {
namespace {

engine::Node* layerOfRunningScene(const std::function<engine::Node*()>& hook) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  return hook ? hook() : scene;
}

}  // namespace

FrameHooks& FrameHooks::shared() {
  static FrameHooks hooks;
  return hooks;
}

engine::Node* runningFrontLayer() { return layerOfRunningScene(FrameHooks::shared().frontLayer); }

engine::Node* runningContentLayer() { return layerOfRunningScene(FrameHooks::shared().contentLayer); }

}  // namespace kz
