/*
 * Sets tower mode, then builds the scene from back to front: the background first, then the
 * layout's root on the content layer. The layout names its node classes as strings, so the three
 * loaders are registered before it is read.
 */
#include "Classes/Layers/Tower/PveScene.h"

#include "Classes/Layers/Tower/PveFloorDetailNode.h"
#include "Classes/Layers/Tower/PveLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Widgets/ScrollNumber.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

void PveScene::loadLayer() {
  // An announcement's jump opens this scene too, without the menu's mode: the battle needs tower mode.
  ModleFactory::shardModleFactory()->modle<BattleModle>()->gameMode = kGameModePve;
  createBackground();
  engine::NodeLoaderLibrary* library = getDefaultLoaderLibrary();
  library->registerNodeLoader(PveLayer::kLoaderName, newAutoreleasedLoader<PveLayerLoader>());
  library->registerNodeLoader("ScrollNumber", newAutoreleasedLoader<ScrollNumberLoader>());
  library->registerNodeLoader(PveFloorDetailNode::kLoaderName,
                              newAutoreleasedLoader<PveFloorDetailNodeLoader>());
  root_ = AnimationHelper::getCCBINodeWithLoaderLibrary(library, kLayout, this,
                                                        AnimationHelper::kDefaultTimeline);
  // A failed read leaves root_ null and the scene with only its background; the game mode stays
  // set.
  if (!root_) return;
  // The layout's user object is its animation manager; without one, PveLayer::animationComplete is
  // not wired up here.
  if (auto* layer = dynamic_cast<PveLayer*>(root_)) {
    if (auto* manager = dynamic_cast<engine::AnimationManager*>(layer->getUserObject())) {
      manager->setAnimationCompletedCallback(layer, &PveLayer::animationComplete);
    }
  }
  getContentLayer()->addChild(root_);
}

}  // namespace kz
