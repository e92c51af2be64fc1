/*
 * Holds the rules for entering the ladder and for leaving it when a rule fails. checkJoinLadder
 * tests tries, then gold, and changes the models once both pass; a failed test shows a dialog
 * through ask, whose answer comes back as a message to one of the handlers here. The result false
 * therefore means that a dialog was requested, and the caller should not change scene on its own
 * account.
 */
#include "Classes/Layers/Ladder/LadderLayer.h"

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/LadderJoinTimeLimitModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}
std::string text(const char* key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }
}  // namespace

void LadderLayer::ask(const std::string& message, int buttons, MessageSelector handler,
                      const std::string& title) {
  Dialog* dialog = Dialog::showDialog(title, message, buttons, nullptr);
  // Without a dialog no answer can come, so nothing is registered.
  if (!dialog) return;
  dialog->setAnswerTarget(this);
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgDialogResult, dialog, handler, this);
}

bool LadderLayer::isSure(CCMessage* message) {
  // A missing message, data of another type or an absent "sure" entry counts as a refusal.
  auto* answer = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* sure = answer ? dynamic_cast<engine::Bool*>(answer->objectForKey("sure")) : nullptr;
  return sure && sure->getValue();
}

void LadderLayer::goHome() { SceneTable::shared().showScene("MainScene"); }

bool LadderLayer::isEnableInTime() {
  const int hour = engine::Clock::localHour();
  const auto& hours = modle<LadderJoinTimeLimitModle>();
  if (hours.isTimeEnable(hour)) return true;
  Dialog::showDialog("", LocalizeSystem::sharedLocalizeSystem()->getString("ttts", hours.getNextTime(hour)),
                     1, nullptr);
  return false;
}

bool LadderLayer::checkJoinLadder() {
  UserModle& user = modle<UserModle>();
  RaceModle& race = modle<RaceModle>();
  if (user.ladderCount < 1) {
    ask(text("UILadderNoJoinTimes"), 1, &LadderLayer::onNoJoinTimesDialog);
    return false;
  }
  const int cost = race.getJoinCost();
  // A fee equal to the gold held is accepted: 500 of 500 leaves 0, while 499 is refused before
  // anything has been changed.
  if (cost > user.gold) {
    ask(text("UILadderNotEnoughMoney"), 2, &LadderLayer::onNoMoneyDialog);
    return false;
  }
  user.addGold(-cost);
  // Paid and not yet used: the main menu gives it back unless a ladder battle starts first.
  race.joined = true;
  modle<BattleModle>().gameMode = kGameModeLadder;
  return true;
}

void LadderLayer::onNoJoinTimesDialog(CCMessage*) {
  // Dropped before the scene change, so that a later dialog's answer can't reach this handler
  // through the old registration.
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgDialogResult,
                                                     &LadderLayer::onNoJoinTimesDialog);
  goHome();
}

void LadderLayer::onNoMoneyDialog(CCMessage* message) {
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgDialogResult, &LadderLayer::onNoMoneyDialog);
  if (isSure(message)) {
    SceneTable::shared().showScene("ShopScene", kShopGoldTab);
  } else {
    goHome();
  }
}

}  // namespace kz
