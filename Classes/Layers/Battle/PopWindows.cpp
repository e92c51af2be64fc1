/*
 * Connects the pause popup's two buttons to the battle screen, which is looked up as the popup's
 * parent. Either button plays the sound, acts on that screen and then removes the popup; under any
 * other kind of parent the popup just closes.
 */
#include "Classes/Layers/Battle/PopWindows.h"

#include "Classes/Layers/Battle/BattleMain.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/ControlButton.h"

namespace kz {

void PopWindows::bind(ScreenBindings& bindings) {
  bindings.button("buttonContinueCallBack", &PopWindows::buttonContinueCallBack)
      .button("buttonExitCallBack", &PopWindows::buttonExitCallBack);
}

void PopWindows::loadUI() {
  continue_ = getChildByTag(kContinueTag);
  exit_ = getChildByTag(kExitTag);
  raiseControls({continue_, exit_});
}

void PopWindows::onEnter() {
  ScreenLayer::onEnter();
  makeModal();
}

void PopWindows::buttonContinueCallBack(engine::Object* /*sender*/) {
  playSound();
  // The parent is read before the removal below, which detaches the popup from it. Only continuing
  // enables the pause button again.
  if (auto* screen = dynamic_cast<BattleMain*>(getParent())) {
    if (screen->getPauseButton()) screen->getPauseButton()->setEnabled(true);
  }
  engine::log("buttonContinueCallBack");
  removeFromParentAndCleanup(true);
}

void PopWindows::buttonExitCallBack(engine::Object* /*sender*/) {
  playSound();
  // Held: the screen's end of the battle may replace what holds this popup.
  engine::Ref<PopWindows> self(this);
  if (auto* screen = dynamic_cast<BattleMain*>(getParent())) screen->stopGame();
  engine::log("buttonExitCallBack");
  removeFromParentAndCleanup(true);
}

}  // namespace kz
