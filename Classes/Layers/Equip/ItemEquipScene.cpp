/*
 * Reads the equipment layout, places its layer in the content layer and tells it where Start
 * leads. The scene keeps its own copy of that flag, so setGoToMatch works both before loadLayer,
 * which passes the copy on, and after it, when the layer is updated at once.
 */
#include "Classes/Layers/Equip/ItemEquipScene.h"

#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Equip/ItemListLayer.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/NodeLoaderLibrary.h"

namespace kz {

ItemEquipScene* ItemEquipScene::create(bool goToMatch) {
  ItemEquipScene* scene = ScreenScene::create<ItemEquipScene>();
  if (scene) scene->setGoToMatch(goToMatch);
  return scene;
}

engine::Node* ItemEquipScene::readLayout(engine::Object* owner) {
  engine::NodeLoaderLibrary* library = getDefaultLoaderLibrary();
  library->registerNodeLoader(ItemEquipLayer::kLoaderName, newAutoreleasedLoader<ItemEquipLayerLoader>());
  library->registerNodeLoader(ItemListLayer::kLoaderName, newAutoreleasedLoader<ItemListLayerLoader>());
  return AnimationHelper::getCCBINodeWithLoaderLibrary(library, ItemEquipLayer::kLayout, owner,
                                                       AnimationHelper::kDefaultTimeline);
}

void ItemEquipScene::loadLayer() {
  createBackground();
  layer_ = dynamic_cast<ItemEquipLayer*>(readLayout(this));
  if (!layer_) return;
  layer_->setGoToMatch(goToMatch_);
  // The animation manager comes from the layer's user object; without one the screen still
  // appears, but animationComplete is not hooked to the end of the opening timeline.
  if (auto* manager = dynamic_cast<engine::AnimationManager*>(layer_->getUserObject()))
    manager->setAnimationCompletedCallback(layer_, &ItemEquipLayer::animationComplete);
  getContentLayer()->addChild(layer_, kContentZ, kLayerTag);
}

void ItemEquipScene::setGoToMatch(bool goToMatch) {
  goToMatch_ = goToMatch;
  if (layer_) layer_->setGoToMatch(goToMatch);
}

}  // namespace kz
