/*
 * Handles the credits screen: it hides one of its two tagged children on loading, and its return
 * button leads to the settings scene.
 */
#include "Classes/Layers/Settings/CreditsLayer.h"

#include "Classes/Scenes/SceneTable.h"
#include "Engine/Core/Log.h"

namespace kz {

void CreditsLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallBack", &CreditsLayer::buttonReturnCallBack);
}

void CreditsLayer::loadUI() {
  shown_ = getChildByTag(kShown);
  // The assignment in the condition is intended: it stores the child and skips the call when the
  // layout has none.
  if ((hidden_ = getChildByTag(kHidden))) hidden_->setVisible(false);
  engine::log("add children finish");
}

void CreditsLayer::buttonReturnCallBack(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("SystemSetScene");
}

}  // namespace kz
