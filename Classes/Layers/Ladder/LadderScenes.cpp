/*
 * Puts the background and one layout into each ladder scene; the first two go through loadScreen,
 * while LadderScene reads the item equipment layout itself.
 */
#include "Classes/Layers/Ladder/LadderScenes.h"

#include "Classes/Layers/Equip/ItemEquipScene.h"
#include "Classes/Layers/Ladder/LadderJoinInfoDialog.h"
#include "Classes/Layers/Ladder/LadderResultShowLayer.h"

namespace kz {

void LadderJoinInfoScene::loadLayer() {
  createBackground();
  loadScreen<LadderJoinInfoDialogLoader>(LadderJoinInfoDialog::kLoaderName, LadderJoinInfoDialog::kLayout);
}

void LadderResultShowScene::loadLayer() {
  createBackground();
  loadScreen<LadderResultShowLayerLoader>(LadderResultShowLayer::kLoaderName, LadderResultShowLayer::kLayout);
}

void LadderScene::loadLayer() {
  createBackground();
  root = ItemEquipScene::readLayout(this);
  // An unreadable layout leaves root null, and the scene then shows the background alone.
  if (root) getContentLayer()->addChild(root.get(), kContentZ, kLayerTag);
}

}  // namespace kz
