/*
 * Turns each press of a cheat button into one call of add(), which asks the game server for the
 * change and then makes the same change in the player's record on the device without waiting for a
 * reply. Gold and crystal amounts come from the two typed fields, while the other buttons pass
 * fixed steps. After each change a message tells the other screens to show the new values. The
 * fields are made in loadUI(), and reading them copes with one that could not be made.
 */
#include "Classes/Layers/Developer/GameDebug.h"

#include "Classes/Layers/Developer/GameSetting.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/DebugRequest.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr int kEnergyStep = 5;
constexpr int kTowerStep = 10;
constexpr int kLadderStep = 10;
constexpr int kBigExperience = 2000;
constexpr int kSmallExperience = 200;

// The amount typed in the field.
int amountOf(const engine::EditBox* box) { return box ? leadingNumber(box->getText()) : 0; }
}  // namespace

// The strings are the names the buttons are bound by, so they must keep their own mixed spelling
// even if a method is renamed.
void GameDebug::bind(ScreenBindings& bindings) {
  bindings.button("buttonCloseCallback", &GameDebug::buttonCloseCallback)
      .button("buttonAddGoldCallback", &GameDebug::buttonAddGoldCallback)
      .button("buttonAddCrystalCallback", &GameDebug::buttonAddCrystalCallback)
      .button("buttonAddEnergy5Callback", &GameDebug::buttonAddEnergy5Callback)
      .button("buttonAddPve10Callback", &GameDebug::buttonAddPve10Callback)
      .button("buttonAddLadder10Callback", &GameDebug::buttonAddLadder10Callback)
      .button("ButtonAddExpOneCallBack", &GameDebug::ButtonAddExpOneCallBack)
      .button("ButtonAddExpTwoCallBack", &GameDebug::ButtonAddExpTwoCallBack);
}

// A place absent from the layout leaves its field null; the other field still works, and the
// button of the absent one asks for 0.
void GameDebug::loadUI() {
  goldBox_ = addDeveloperField(getChildByTag(kGoldPlace));
  crystalBox_ = addDeveloperField(getChildByTag(kCrystalPlace));
  for (engine::EditBox* box : {goldBox_.get(), crystalBox_.get()}) {
    if (box) box->setText(kDefaultAmount);
  }
}

// The kind selects the field changed on the device. For example, kEnergy with 5 sends the request
// and then calls addEnergy(5).
void GameDebug::add(int kind, int amount) {
  DebugRequest::getInstance()->sendAddUserProperty(kind, amount);
  if (UserModle* user = ModleFactory::shardModleFactory()->modle<UserModle>()) {
    switch (kind) {
      case DebugRequest::kGold:
        user->addGold(amount);
        break;
      case DebugRequest::kCrystal:
        user->addCrystal(amount);
        break;
      case DebugRequest::kEnergy:
        user->addEnergy(amount);
        break;
      case DebugRequest::kExperience:
        user->exp += amount;
        break;
      case DebugRequest::kFreeTowerGames:
        // The sum starts from what getPveFreeTimes() reports, not from the raw field.
        user->pveFreeTimes = user->getPveFreeTimes() + amount;
        break;
      default:  // the ladder has nothing on the device to mirror
        break;
    }
  }
  // Sent for every kind, so also for ladder points and when there is no user record.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUserInfoChanged, this, nullptr);
}

// Removal may drop the last reference to this screen, so nothing may touch its members after this
// call.
void GameDebug::buttonCloseCallback(engine::Object*) { removeFromParentAndCleanup(true); }

void GameDebug::buttonAddGoldCallback(engine::Object*) { add(DebugRequest::kGold, amountOf(goldBox_.get())); }

void GameDebug::buttonAddCrystalCallback(engine::Object*) {
  add(DebugRequest::kCrystal, amountOf(crystalBox_.get()));
}

void GameDebug::buttonAddEnergy5Callback(engine::Object*) { add(DebugRequest::kEnergy, kEnergyStep); }

void GameDebug::buttonAddPve10Callback(engine::Object*) { add(DebugRequest::kFreeTowerGames, kTowerStep); }

void GameDebug::buttonAddLadder10Callback(engine::Object*) { add(DebugRequest::kLadder, kLadderStep); }

void GameDebug::ButtonAddExpOneCallBack(engine::Object*) { add(DebugRequest::kExperience, kBigExperience); }

void GameDebug::ButtonAddExpTwoCallBack(engine::Object*) { add(DebugRequest::kExperience, kSmallExperience); }

}  // namespace kz
