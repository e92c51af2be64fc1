/*
 * Becomes modal and starts a one-second counter on entering, and stops both on leaving.
 */
#include "Classes/Layers/Account/NetconnetLayer.h"

namespace kz {

void NetconnetLayer::onEnter() {
  ScreenLayer::onEnter();
  makeModal();
  schedule(&NetconnetLayer::count, kCountInterval);
}

void NetconnetLayer::onExit() {
  unschedule(&NetconnetLayer::count);
  setTouchEnabled(false);
  ScreenLayer::onExit();
}

void NetconnetLayer::count(float elapsed) { seconds_ += elapsed; }

void NetconnetLayer::removeself() {
  // The parent may hold the last reference, so `keep` delays destruction.
  const engine::Ref<NetconnetLayer> keep(this);
  removeFromParentAndCleanup(true);
}

}  // namespace kz
