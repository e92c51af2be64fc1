/*
 * Builds the match-making scene: background first, then the layer read from its layout, tagged for
 * lookup only if it loaded.
 */
#include "Classes/Layers/Match/MatchPlayerScene.h"

#include "Classes/Layers/Match/MatchPlayerLayer.h"
#include "Classes/Layers/Match/RivalMessageLayer.h"

namespace kz {

void MatchPlayerScene::loadLayer() {
  createBackground();
  layer_ = dynamic_cast<MatchPlayerLayer*>(
      loadScreen<MatchPlayerLayerLoader>(MatchPlayerLayer::kLoaderName, MatchPlayerLayer::kLayout));
  if (layer_) layer_->setTag(kLayerTag);
}

}  // namespace kz
