#include "Classes/Scenes/LoadingScene.h"

#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Scene/Node.h"

namespace kz {

LoadingScene* LoadingScene::create() { return engine::createAutoreleased<LoadingScene>(); }

void LoadingScene::onEnter() {
  BaseScene::onEnter();
  // The animation lays itself out on the whole screen from the origin.
  if (engine::Node* sleeping =
          AnimationHelper::createSfxNodeFromCCBI(kAnimation, nullptr, AnimationHelper::kDefaultTimeline)) {
    getContentLayer()->addChild(sleeping);
  }
}

}  // namespace kz
