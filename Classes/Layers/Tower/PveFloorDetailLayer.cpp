/*
 * Fills a page with one tower floor's opponent and decides whether Start may lead to the equipment
 * scene. The scene hands its floor over through setFloor, and showFloor leaves the drawing to
 * PveFloorDetailNode::showOpponent. Start tests the level, then a continued floor or a free try,
 * then the paid tries, and only after these asks for crystals. Answers come back over the message
 * bus: a handler is registered just before its dialog opens and removes itself as its first step.
 */
#include "Classes/Layers/Tower/PveFloorDetailLayer.h"

#include <string>

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Classes/Layers/Tower/PveFloorDetailNode.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Widgets/Dialog.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
// Reads 0 when there is no tower config.
int pveSetting(const char* key) {
  const DictionaryData* pve = modle<PveModle>().getPveConfig();
  return pve ? pve->getInt(key) : 0;
}

}  // namespace

void PveFloorDetailLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &PveFloorDetailLayer::buttonReturnCallback)
      .button("buttonStartCallBack", &PveFloorDetailLayer::buttonStartCallBack);
}

void PveFloorDetailLayer::loadUI() { showFloor(); }

void PveFloorDetailLayer::setFloor(int floor) {
  floor_ = floor;
  showFloor();
}

// Runs from loadUI and from setFloor, so whichever comes last draws the page for the current
// floor_.
void PveFloorDetailLayer::showFloor() {
  engine::Node* container = getChildByTag(kContainerTag);
  if (!container) return;
  engine::Node* skills = container->getChildByTag(kSkillsTag);
  const bool anySkill = PveFloorDetailNode::showOpponent(floor_, container->getChildByTag(kAboutTag), skills);
  if (engine::Node* none = skills ? skills->getChildByTag(kNoSkillTag) : nullptr) none->setVisible(!anySkill);
}

void PveFloorDetailLayer::buttonReturnCallback(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("PveScene");
}

void PveFloorDetailLayer::buttonStartCallBack(engine::Object*) {
  playSound();
  UserModle& user = modle<UserModle>();
  const DictionaryData* monster = modle<PveModle>().getTowerFloorMonsterData(floor_);
  // With UnlockLv 15, a level 14 player stops at the notice and a level 15 player goes on. A floor
  // without a monster row has limit 0.
  const int limit = monster ? monster->getInt("UnlockLv") : 0;
  auto* texts = LocalizeSystem::sharedLocalizeSystem();
  if (user.level < limit) {
    Dialog::showDialog("", texts->getString("UIPveFloorDetailBattleLevelLess", user.level, limit), 1,
                       nullptr);
    return;
  }
  // The continued floor needs no free try, so this test has to come before the one for paid tries.
  if (floor_ == user.continueFloor || user.getPveFreeTimes() > 0) {
    gotoItemEquipScene();
    return;
  }
  if (user.pvePayTimes < 1) {
    Dialog::showDialog("", texts->getString("UIPveFloorDetailBattleNo"), 1, nullptr);
    return;
  }
  ask(texts->getString("UIPveFloorDetailPayCrystalBattle", pveSetting("PvePayMoney")), 2,
      &PveFloorDetailLayer::onDialogResult);
}

void PveFloorDetailLayer::ask(const std::string& text, int buttons,
                              void (PveFloorDetailLayer::*handler)(CCMessage*)) {
  // The receiver is in place before the dialog opens, so an answer cannot come too early.
  bus()->registerReceiver(this, kMsgDialogResult, nullptr, handler, this);
  if (Dialog* dialog = Dialog::showDialog("", text, buttons, nullptr)) dialog->setAnswerTarget(this);
}

void PveFloorDetailLayer::onDialogResult(CCMessage* message) {
  // Both questions answer with the same message type. This handler must be gone before the second
  // question is asked, or it would take that answer too.
  bus()->removeReceiver(this, kMsgDialogResult, &PveFloorDetailLayer::onDialogResult);
  if (!Dialog::isSure(message)) return;
  if (modle<UserModle>().crystal < pveSetting("PvePayMoney")) {
    ask(LocalizeSystem::sharedLocalizeSystem()->getString("UINotEnoughCrystal"), 2,
        &PveFloorDetailLayer::onPayDialogResult);
    return;
  }
  gotoItemEquipScene();
}

void PveFloorDetailLayer::onPayDialogResult(CCMessage* message) {
  bus()->removeReceiver(this, kMsgDialogResult, &PveFloorDetailLayer::onPayDialogResult);
  if (Dialog::isSure(message)) SceneTable::shared().showScene("ShopScene", kShopCrystalTab);
}

// The screen can close with a question still open, and either handler may be the one waiting, so
// both are removed before the layer goes.
void PveFloorDetailLayer::onExit() {
  bus()->removeReceiver(this, kMsgDialogResult, &PveFloorDetailLayer::onDialogResult);
  bus()->removeReceiver(this, kMsgDialogResult, &PveFloorDetailLayer::onPayDialogResult);
  ScreenLayer::onExit();
}

void PveFloorDetailLayer::gotoItemEquipScene() {
  SceneTable::shared().showScene("ItemEquipScene", kEquipForTower);
}

// The floor must be set before this runs, because it is passed on only once, here.
void PveFloorDetailScene::loadLayer() {
  createBackground();
  engine::Node* root =
      loadScreen<PveFloorDetailLayerLoader>(PveFloorDetailLayer::kLoaderName, PveFloorDetailLayer::kLayout);
  if (auto* page = dynamic_cast<PveFloorDetailLayer*>(root)) page->setFloor(floor);
}

}  // namespace kz
