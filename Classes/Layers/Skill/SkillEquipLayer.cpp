/*
 * Runs the screen where the player fills three skill slots and unlocks or levels up skills. The
 * slots_ array holds the chosen ids, with 0 for an empty slot, and focus_ is the skill that the
 * detail panel and the action buttons refer to. Picking from the list changes both; the buttons
 * send requests whose answers arrive over the message bus. A successful unlock or level-up opens a
 * new skill scene that is handed the slots and the focus, so unsent picks survive. The slots are
 * written to the user model when the server accepts them on leaving.
 */
#include "Classes/Layers/Skill/SkillEquipLayer.h"

#include <string>
#include <vector>

#include "Classes/Layers/Equip/ItemEquipScene.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Skill/SkillEquipPay.h"
#include "Classes/Layers/Skill/SkillList.h"
#include "Classes/Layers/Skill/SkillListCell.h"
#include "Classes/Layers/Skill/SkillPrice.h"
#include "Classes/Layers/Skill/SkillScenes.h"
#include "Classes/Layers/Skill/SkillScreens.h"
#include "Classes/Layers/Unlock/UnLockLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/SDKMessage.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

using namespace skillscreen;

namespace {

constexpr int kPayWithGold = 0;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// A null node or one that is not a control button is ignored, so a layout may lack the button.
void enable(engine::Node* node, bool on) {
  if (auto* button = dynamic_cast<engine::ControlButton*>(node)) button->setEnabled(on);
}

void unlockEvent(bool learned, int skillId) {
  engine::Ref<engine::Dictionary> data = engine::Dictionary::create();
  data->setObject(engine::String::create(learned ? "1" : "0"), "result");
  data->setObject(engine::String::create(std::to_string(skillId)), "skillId");
  data->setObject(engine::String::create(user().name), "uid");
  SDKMessage::getInstance()->StatisticsMessage("unlockskill", data);
}

}  // namespace

bool SkillEquipLayer::init() {
  // Read once here, so a later change of the user's setting does not reach this layer.
  useCrystal_ = user().useCrystal;
  slots_ = {};
  focus_ = 0;
  skipNextDialog_ = false;
  return ScreenLayer::init();
}

void SkillEquipLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonCrystalCallBack", &SkillEquipLayer::buttonCrystalCallBack)
      .button("buttonLevelUpSkillCallBack", &SkillEquipLayer::buttonlevelupCallBack)
      .button("buttonLockCallBack", &SkillEquipLayer::buttonLockCallBack)
      .button("buttonDetailCallBack", &SkillEquipLayer::buttonDetailCallBack)
      .button("buttonSellectedCallback", &SkillEquipLayer::buttonSellectCallBack)
      .button("buttonReturnCallBack", &SkillEquipLayer::buttonReturnCallBack);
}

// These receivers serve the layer as long as it is shown; onPayDialogResult is added separately
// for a single dialog and removes itself.
bool SkillEquipLayer::registerMessages() {
  bus()->registerReceiver(this, kMsgCarrySkillResult, nullptr, &SkillEquipLayer::playerLeave, this);
  bus()->registerReceiver(this, kMsgUnlockDialogResult, nullptr, &SkillEquipLayer::acceptunlockMessage, this);
  bus()->registerReceiver(this, kMsgDialogResult, nullptr, &SkillEquipLayer::acceptDailogMessage, this);
  bus()->registerReceiver(this, kMsgLearnSkillResult, nullptr, &SkillEquipLayer::acceptLockByServer, this);
  bus()->registerReceiver(this, kMsgSkillPayDialogResult, nullptr,
                          &SkillEquipLayer::acceptLevelupDailogMessage, this);
  bus()->registerReceiver(this, kMsgUpdateSkillResult, nullptr, &SkillEquipLayer::acceptMessage, this);
  return true;
}

void SkillEquipLayer::onEnter() {
  ScreenLayer::onEnter();
  animationComplete();
}

void SkillEquipLayer::animationComplete() {
  if (gameModeGuideRunning()) nextGuideStep(kGuiderGameMode);
}

engine::Node* SkillEquipLayer::panelChild(int tag) const { return childByTag(getChildByTag(kPanel), tag); }

void SkillEquipLayer::loadUI() {
  list_ = dynamic_cast<skillList*>(panelChild(kList));
  engine::log("add children finish");
}

// Redraws a slot without changing slots_, which is the caller's job. For an empty slot the list
// row is not unmarked, since the id that was there is no longer known here.
void SkillEquipLayer::slotShown(int slot, int skillId) {
  if (skillId != 0) {
    AnswerSellectbutton(skillId, slot, true);
    if (list_) list_->ChangeCellBackground(true, skillId);
  } else {
    AnswerSellectbutton(0, slot, false);
  }
}

// Fills the slots from the user model and picks a skill to focus: the first carried one, else the
// first learned, else the first visible. Carried skills 12 and 15 give slots {12, 15, 0} and focus
// 12. If the focus comes out as 0, the panel and focus_ are left alone.
void SkillEquipLayer::getSkillMessage() {
  const UserModle& player = user();
  const std::vector<int>& carried = player.getCarrySkillID();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    slots_[slot] = slot < static_cast<int>(carried.size()) ? carried[slot] : 0;
    slotShown(slot, slots_[slot]);
  }
  const std::vector<int> visible = player.getCanSeeSkillID();
  int focus = 0;
  if (!carried.empty()) {
    focus = carried.front();
  } else if (!player.getuesdSkillID().empty()) {
    focus = player.getuesdSkillID().front();
  } else if (!visible.empty()) {
    focus = visible.front();
  }
  if (focus == 0) return;
  changeMessage(focus);
  choseButton(focus);
  focus_ = focus;
  if (list_) list_->setSkillCellSellect(true, focus);
}

// Draws the same things as getSkillMessage, but from ids given by the caller and not from the user
// model, so picks the server has not yet accepted can be restored.
void SkillEquipLayer::setMessageByRemember(int first, int second, int third, int focus) {
  slots_ = {first, second, third};
  for (int slot = 0; slot < kSlotCount; ++slot) slotShown(slot, slots_[slot]);
  changeMessage(focus);
  choseButton(focus);
  focus_ = focus;
  if (list_) list_->setSkillCellSellect(true, focus);
}

void SkillEquipLayer::AnswerSellectbutton(int skillId, int slot, bool shown) {
  // The slot number is added to the first tag, so the tags of the three icons, and of the three
  // levels, must be consecutive. The skill id is not used when hiding, which is why callers pass 0
  // then.
  auto* icon = dynamic_cast<engine::Sprite*>(panelChild(kFirstSlotIcon + slot));
  engine::Node* level = panelChild(kFirstSlotLevel + slot);
  if (shown) {
    setIcon(icon, iconPath(skillId));
    setText(level, std::to_string(skills().getSkillLevel(skillId)));
  }
  show(icon, shown);
  show(level, shown);
}

void SkillEquipLayer::changeMessage(int skillId) {
  SkillModle& table = skills();
  setIcon(dynamic_cast<engine::Sprite*>(panelChild(kFocusIcon)), iconPath(skillId));
  setIcon(dynamic_cast<engine::Sprite*>(panelChild(kFruitIcon)), fruitPath(skillId));
  setText(panelChild(kName), table.getSkillName(skillId));
  setText(panelChild(kLevel), std::to_string(table.getSkillLevel(skillId)));
  for (int tag : {kFocusIcon, kFruitIcon, kName, kLevel, kDescription}) show(panelChild(tag), true);
  // A learned skill shows its effect; one not yet learned shows what unlocking it takes, and its
  // detail button is disabled.
  const bool learned = user().isInUsedSkillID(skillId);
  setText(panelChild(kDescription),
          learned ? table.getSkillDesc(skillId) : unlockText(table.getSkillRes(skillId)));
  enable(panelChild(kDetailButton), learned);
}

// Shows at most one of three actions: unlock for a skill not learned, the crystal panel for a
// learned one with a crystal price, the plain level-up otherwise. With crystal use on, a price of
// 20 shows the panel with "20", and a price of 0 shows the level-up button. A skill with no next
// level gets none of them.
void SkillEquipLayer::choseButton(int skillId) {
  UserModle& player = user();
  const bool hasNext = skills().getNewSkillID(skillId) != 0;
  const bool learned = player.isInUsedSkillID(skillId);
  const int crystal = hasNext && learned && useCrystal_ ? player.skillNeedCrystal(skillId) : 0;
  const bool unlock = hasNext && !learned;
  const bool crystalPanel = crystal > 0;
  const bool levelUp = hasNext && learned && !crystalPanel;
  for (auto [tag, on] : {std::pair{kUnlockButton, unlock}, std::pair{kLevelUpButton, levelUp}}) {
    enable(panelChild(tag), on);
    show(panelChild(tag), on);
  }
  show(panelChild(kCrystalPanel), crystalPanel);
  engine::Node* panel = panelChild(kCrystalPanel);
  enable(childByTag(panel, kCrystalButton), crystalPanel);
  if (crystalPanel) setText(childByTag(panel, kCrystalPrice), std::to_string(crystal));
}

// An id of 0 would match an empty slot, so the question makes sense for real skill ids alone.
bool SkillEquipLayer::isHaveSellect(int skillId) const {
  for (int slot : slots_) {
    if (slot == skillId) return true;
  }
  return false;
}

// The focus moves even when the skill cannot be equipped. A learned skill not yet chosen goes into
// the first empty slot: picking 20 with {12, 0, 15} gives {12, 20, 15}. With all slots full
// nothing is replaced.
void SkillEquipLayer::getSkillSellectByChild(int skillId) {
  focus_ = skillId;
  if (!user().isInUsedSkillID(skillId) || isHaveSellect(skillId)) return;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slots_[slot] != 0) continue;
    slots_[slot] = skillId;
    slotShown(slot, skillId);
    return;
  }
}

void SkillEquipLayer::chooseFromList(int skillId) {
  changeMessage(skillId);
  choseButton(skillId);
  // Must come before the unlock popup, which reads focus_; in the other order the popup would
  // describe the previously focused skill.
  getSkillSellectByChild(skillId);
  if (!user().isInUsedSkillID(skillId)) buttonLockCallBack(nullptr);
}

void SkillEquipLayer::creattimewait() { LoadingWidget::showLoadingWidget(); }
void SkillEquipLayer::removetimewait() { LoadingWidget::hideLoadingWidget(); }

void SkillEquipLayer::buttonSellectCallBack(engine::Object* sender) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  // The slot is found from the button's tag, and a sender that is not a node gives -1 and is
  // rejected below.
  const int slot = button ? button->getTag() - kFirstSlotButton : -1;
  if (slot < 0 || slot >= kSlotCount) return;
  AnswerSellectbutton(0, slot, false);
  if (list_) list_->ChangeCellBackground(false, slots_[slot]);
  // Cleared last, because the line above needs the old id to unmark its row in the list.
  slots_[slot] = 0;
}

// Opens the popup and returns; the player's choice comes back to acceptunlockMessage. That message
// is not asked for a skill id, so focus_ decides what is unlocked.
void SkillEquipLayer::buttonLockCallBack(engine::Object*) {
  if (focus_ == 0) return;
  SkillModle& table = skills();
  UnLockLayer* popup = UnLockLayer::show(nullptr);
  if (!popup) return;
  popup->changeNeedNum(std::to_string(table.getSkillNeedMoney(focus_)));
  popup->changeIcon(table.getPictureId(focus_));
  popup->changedetail(table.getSkillRes(focus_));
  popup->changeName(table.getSkillName(focus_));
}

void SkillEquipLayer::acceptunlockMessage(CCMessage* message) {
  if (!flag(message, "result") || focus_ == 0) return;
  const int price = skills().getSkillNeedMoney(focus_);
  // Having exactly the price is enough. When short, the request is not sent and a one-time
  // receiver waits to offer the shop.
  if (user().crystal < price) {
    Dialog* dialog = Dialog::showDialog(
        "", LocalizeSystem::sharedLocalizeSystem()->getString("UINotEnoughCrystal"), 2, nullptr);
    if (dialog)
      bus()->registerReceiver(this, kMsgDialogResult, nullptr, &SkillEquipLayer::onPayDialogResult, this);
    return;
  }
  moneyTip("-" + std::to_string(price));
  // The spinner stays up until acceptLockByServer removes it, whether the unlock worked or not.
  creattimewait();
  UserRequest::sharedUserRequest()->LearnsSkill(focus_);
}

void SkillEquipLayer::acceptLockByServer(CCMessage* message) {
  removetimewait();
  const int learned = number(message, "skillId");
  // A skill id other than 0 means the unlock succeeded; 0 means failure, and the reason is then
  // read from "result".
  if (learned != 0) {
    unlockEvent(true, learned);
    rebuild(slots_, learned, true);
    return;
  }
  unlockEvent(false, focus_);
  // Makes acceptDailogMessage swallow the next "sure", so that confirming an unlock error does not
  // open the shop.
  skipNextDialog_ = true;
  KZNetwork::checkResponseResultError(number(message, "result"));
}

void SkillEquipLayer::buttonlevelupCallBack(engine::Object*) {
  if (focus_ == 0 || levelUpPending_) return;
  if (skills().getNewSkillID(focus_) == 0) {
    Dialog::showDialog("", LocalizeSystem::sharedLocalizeSystem()->getString("UISkillLevelLayerErrorTip1"), 1,
                       nullptr);
    return;
  }
  if (user().CanLevelUpOrNot(focus_) != 0) {
    // Blocks further level-up presses until acceptMessage clears it, so one press cannot lead to
    // two requests.
    levelUpPending_ = true;
    UserRequest::sharedUserRequest()->UpdateSkill(focus_, kPayWithGold);
  } else {
    SkillEquipPay::showOver(this, focus_);
  }
  // Reached whether the level-up was requested or the pay popup was opened, but not for a skill
  // that has no next level.
  finishSkillGuide();
}

void SkillEquipLayer::crystalLevelUp(bool fromPopup) {
  if (focus_ == 0 || levelUpPending_) return;
  const int price = user().skillNeedCrystal(focus_);
  // On false no level-up is under way, so the pending flag stays clear and the buttons keep
  // working.
  if (!SkillPrice::levelUpWithCrystal(this, focus_, &SkillEquipLayer::onPayDialogResult)) return;
  levelUpPending_ = true;
  moneyTip(fromPopup ? "－ " + std::to_string(price) : "-" + std::to_string(price));
}

void SkillEquipLayer::buttonCrystalCallBack(engine::Object*) {
  playSound(kSoundPurchase);
  crystalLevelUp(false);
}

void SkillEquipLayer::acceptLevelupDailogMessage(CCMessage* message) {
  if (flag(message, "result")) crystalLevelUp(true);
}

void SkillEquipLayer::acceptMessage(CCMessage* message) {
  // Cleared before the result is checked, so the player can try again after a refusal.
  levelUpPending_ = false;
  const int result = number(message, "result");
  SkillModle& table = skills();
  if (result != 0) {
    const int next = table.getNewSkillID(focus_);
    // The answer names no old skill: an id without a row costs nothing.
    levelUpEvent("fastlevelup", next, table.getSkillLevel(next),
                 user().skillNeedCrystal(number(message, "OldSkillID")));
    // Unlike after a failed unlock, a "sure" to the next dialog is allowed to open the shop.
    skipNextDialog_ = false;
    KZNetwork::checkResponseResultError(result);
    return;
  }
  const int newId = number(message, "NewSkillID");
  // The old id is looked up from the new one, and the three model updates below then replace the
  // old id with it.
  const int oldId = table.getOldSkillID(newId);
  UserModle& player = user();
  player.changeCarrySkillID(newId, oldId);
  player.changeUsedSkillId(newId, oldId);
  player.changeSkillByupdate(oldId, newId);
  levelUpEvent("fastlevelup", newId, table.getSkillLevel(newId), 0);
  removetimewait();
  std::array<int, kSlotCount> slots = slots_;
  for (int& slot : slots) {
    // A levelled skill has a new id, so its slot must follow: with 12 becoming 13, {12, 0, 15}
    // turns into {13, 0, 15}.
    if (slot == oldId) slot = newId;
  }
  rebuild(slots, newId, false);
}

void SkillEquipLayer::buttonDetailCallBack(engine::Object*) {
  SkillLevelScene* scene = ScreenScene::create<SkillLevelScene>();
  if (!scene) return;
  scene->fromEquipment = true;
  scene->slots.assign(slots_.begin(), slots_.end());
  scene->skillId = focus_;
  ScreenScene::showNow(scene);
}

void SkillEquipLayer::acceptDailogMessage(CCMessage* message) {
  if (!flag(message, "sure")) return;
  if (skipNextDialog_) {
    skipNextDialog_ = false;
    return;
  }
  openShop(kShopFirstTab);
}

void SkillEquipLayer::onPayDialogResult(CCMessage* message) {
  // Serves one dialog, then removes itself so that answers to later dialogs do not lead to the
  // crystal tab.
  bus()->removeReceiver(this, kMsgDialogResult, &SkillEquipLayer::onPayDialogResult);
  if (flag(message, "sure")) openShop(kShopCrystalTab);
}

// Sends the slots, empty ones as 0, and stays on the screen; playerLeave moves on once the server
// has answered.
void SkillEquipLayer::buttonReturnCallBack(engine::Object*) {
  creattimewait();
  UserRequest::sharedUserRequest()->sendSkillSellected(slots_[0], slots_[1], slots_[2]);
  playSound();
  finishGameModeGuide();
}

void SkillEquipLayer::playerLeave(CCMessage* message) {
  const int result = number(message, "result");
  if (result != 0) {
    // On refusal the user model is untouched and slots_ is kept, so the player can press return
    // again.
    removetimewait();
    KZNetwork::checkResponseResultError(result);
    return;
  }
  UserModle& player = user();
  SkillModle& table = skills();
  // Both lists are emptied first and refilled from the slots, so skills taken out do not linger.
  // Empty slots are skipped: {12, 0, 15} carries 12 and 15.
  player.clearCarrySkillId();
  table.clearSkillTriggerMap();
  for (int slot : slots_) {
    if (slot == 0) continue;
    player.setCarrySkillID(slot);
    table.setSkillTriggerMap(slot);
  }
  removetimewait();
  const auto* battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
  // Without a battle model the mode counts as not tower.
  const bool tower = battle && battle->gameMode == kGameModePve;
  ScreenScene::showNow(ItemEquipScene::create(!tower));
  cleanupMessages();
}

// The fields are set before the scene is shown, so that it can restore the picks and the focus. If
// the scene cannot be created, the current one stays.
void SkillEquipLayer::rebuild(const std::array<int, kSlotCount>& slots, int focus, bool unlockAnimation) {
  SkillScene* scene = ScreenScene::create<SkillScene>();
  if (!scene) return;
  scene->remembered = true;
  scene->slots = slots;
  scene->focus = focus;
  scene->unlockAnimation = unlockAnimation;
  ScreenScene::showNow(scene);
}

}  // namespace kz
