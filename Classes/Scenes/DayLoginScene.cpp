/*
 * Sets the background, then has the daily-login popup show itself here.
 */
#include "Classes/Scenes/DayLoginScene.h"

#include "Classes/Layers/Popups/LoginPopLayer.h"

namespace kz {

void DayLoginScene::loadLayer() {
  createBackground();
  LoginPopLayer::showIn(this);
}

}  // namespace kz
