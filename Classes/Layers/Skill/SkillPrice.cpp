#include "Classes/Layers/Skill/SkillPrice.h"

#include "Classes/Layers/Skill/SkillScreens.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr int kPayWithCrystal = 1;
constexpr int kTwoButtons = 2;
}  // namespace

engine::Color3B SkillPrice::goldColour(int price) {
  return skillscreen::user().getMoney(kMoneyTypeGold) < price ? kShort : kGoldEnough;
}

bool SkillPrice::levelUpWithCrystal(engine::Object* receiver, int skillId, MessageSelector onPay) {
  UserModle& player = skillscreen::user();
  if (player.crystal < player.skillNeedCrystal(skillId)) {
    Dialog* dialog = Dialog::showDialog(
        "", LocalizeSystem::sharedLocalizeSystem()->getString("UINotEnoughCrystal"), kTwoButtons, nullptr);
    // Any sender, as the screen's own handler of every dialog: both hear this answer, that one first, so
    // the switch to the crystal tab is the one that stays.
    if (dialog)
      CCMessageManager::defaultManager()->registerReceiver(receiver, kMsgDialogResult, nullptr, onPay,
                                                           receiver);
    return false;
  }
  LoadingWidget::showLoadingWidget();
  UserRequest::sharedUserRequest()->UpdateSkill(skillId, kPayWithCrystal);
  return true;
}

}  // namespace kz
