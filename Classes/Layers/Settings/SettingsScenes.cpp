/*
 * Each scene creates its background, loads its screen and tags the screen's root. The help scene
 * also hands the layout's animation manager to its layer, which needs it to turn pages.
 */
#include "Classes/Layers/Settings/SettingsScenes.h"

#include "Classes/Layers/Settings/CreditsLayer.h"
#include "Classes/Layers/Settings/HelpLayer.h"
#include "Classes/Layers/Settings/SystemSetLayer.h"

namespace kz {

namespace {

constexpr int kScreenTag = 121;

void tagScreen(engine::Node* root) {
  if (root) root->setTag(kScreenTag);
}

}  // namespace

void SystemSetScene::loadLayer() {
  createBackground();
  tagScreen(loadScreen<SystemSetLayerLoader>(SystemSetLayer::kLoaderName, SystemSetLayer::kLayout));
}

void HelpScene::loadLayer() {
  createBackground();
  // The cast gives null when loading failed or the root is of another type; the scene then keeps
  // just its background.
  auto* help =
      dynamic_cast<HelpLayer*>(loadScreen<HelpLayerLoader>(HelpLayer::kLoaderName, HelpLayer::kLayout));
  tagScreen(help);
  if (!help) return;
  auto* animations = dynamic_cast<engine::AnimationManager*>(help->getUserObject());
  if (animations) animations->runAnimationsForSequenceNamed(HelpLayer::kFirstPageTimeline);
  // The timeline above is run directly and not through turnTo, so the page is set here; the next
  // turn is then named "step1to2".
  help->setPage(HelpLayer::kFirstPage);
  help->setAnimationManager(animations);
}

void CreditsScene::loadLayer() {
  createBackground();
  tagScreen(loadScreen<CreditsLayerLoader>(CreditsLayer::kLoaderName, CreditsLayer::kLayout));
}

}  // namespace kz
