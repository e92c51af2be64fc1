#pragma once
// The two-button "not enough crystals" dialog that offers the shop's crystal tab: shown when an unlock or a
// paid tower try costs more crystals than the player holds. The screen that shows it registers its answer
// handler (as receiver, so that leaving the screen drops it) and hands the answer back here. All static.

#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

class CrystalShortDialog {
 public:
  CrystalShortDialog() = delete;

  static constexpr const char* kTextKey = "UINotEnoughCrystal";
  static constexpr int kShopCrystalTab = 2;

  // The dialog shown; its answer (kMsgDialogResult) goes to the handler of the receiver.
  template <typename T>
  static void show(T* receiver, void (T::*handler)(CCMessage*)) {
    CCMessageManager::defaultManager()->registerReceiver(receiver, kMsgDialogResult, nullptr, handler,
                                                         receiver);
    showDialog();
  }
  // The handler's registration dropped; the shop's crystal tab opened on yes.
  static void answer(engine::Object* receiver, CCMessage* message);

 private:
  static void showDialog();
};

}  // namespace kz
