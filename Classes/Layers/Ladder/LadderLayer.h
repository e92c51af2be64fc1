#pragma once
// What the two ladder screens share: the opening hours, the join fee's checks and payment, and the answers
// of the dialogs those checks show (no tries left: the main menu; too little gold: the shop or the menu).
// Each dialog is answered to this layer alone, and every answer handler first drops its registration.
//
// A screen layer like any other, owned by its scene's content layer.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class LadderLayer : public ScreenLayer {
 public:
  // The item equipment screen's opening state that leads on to match-making.
  static constexpr int kEquipForMatch = 0;
  static constexpr int kShopGoldTab = 1;

  // Open now; outside every window a dialog names the next opening hour and the answer is false.
  bool isEnableInTime();
  // Tries left and gold enough: pays the fee, marks it paid and sets ladder mode. Otherwise a dialog, false.
  bool checkJoinLadder();
  void onNoJoinTimesDialog(CCMessage* message);
  void onNoMoneyDialog(CCMessage* message);

 protected:
  // A dialog with an empty title (unless given) whose answer goes to the handler.
  void ask(const std::string& text, int buttons, MessageSelector handler, const std::string& title = "");
  static bool isSure(CCMessage* message);
  static void goHome();
};

}  // namespace kz
