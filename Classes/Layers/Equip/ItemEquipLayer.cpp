/*
 * Prepares a battle: shows the three item slots and the carried skills, keeps the running price of
 * the items, and starts a tower battle or the search for an opponent. The slots live in the user
 * record, and this screen draws them and changes them through setSlotItem() and removeSlotItem().
 * Both report a price, which their callers add to or take from totalCost_, the gold still owed for
 * unpaid items. Start checks the payments before it leaves. The tutorials hook in when the opening
 * animation ends and let go of this screen's nodes in onExit().
 */
#include "Classes/Layers/Equip/ItemEquipLayer.h"

#include <string>

#include "Classes/Config/DataFactory.h"
#include "Classes/Layers/Equip/BattleStartEvent.h"
#include "Classes/Layers/Equip/CrystalShortDialog.h"
#include "Classes/Layers/Equip/ItemListLayer.h"
#include "Classes/Layers/Equip/ItemPayment.h"
#include "Classes/Layers/Equip/ItemTableViewCell.h"
#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/SDKMessage.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/SceneDirector.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kLevelOne = 1;
// The game-mode tutorial's step on the main menu (the PvP button); the next one is this screen's.
constexpr int kGameModeMenuStep = 2;

// These shortcuts dereference without a test, so the models must exist before the screen is
// loaded.
ModleFactory& modles() { return *ModleFactory::shardModleFactory(); }
UserModle& user() { return *modles().modle<UserModle>(); }
GuideModle& guides() { return *modles().modle<GuideModle>(); }
ClientDataModle& clientData() { return *modles().modle<ClientDataModle>(); }
DataFactory& data() { return *DataFactory::sharedDataFactory(); }

// The cast of a null node, or of one that is no label, gives null, so an absent label is passed
// over.
void setLabel(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}

// The number of uses selects the picture; 0 is the frame of an emptied slot.
std::string framePicture(int uses) {
  char path[64];
  std::snprintf(path, sizeof path, ItemEquipLayer::kFramePicture, uses);
  return path;
}

bool guideRunning(int slot, int guideId) { return guides().isGuideProcess(slot, guideId); }

}  // namespace

void ItemEquipLayer::bind(ScreenBindings& bindings) {
  bindings.button("slotItem1CallBack", &ItemEquipLayer::slotItem1CallBack)
      .button("slotItem2CallBack", &ItemEquipLayer::slotItem2CallBack)
      .button("slotItem3CallBack", &ItemEquipLayer::slotItem3CallBack)
      .button("buttonReturnCallback", &ItemEquipLayer::buttonReturnCallBack)
      .button("buttonStartCallBack", &ItemEquipLayer::buttonStartCallBack)
      .button("buttonSellectSkillCallBack", &ItemEquipLayer::buttonSellectSkillCallBack);
}

// The panel comes first, because the slot and skill nodes are looked up under it.
void ItemEquipLayer::loadUI() {
  panel_ = getChildByTag(kPanelTag);
  setupItemSlot();
  setupSkill();
}

ItemListLayer* ItemEquipLayer::getItemList() const { return childByTag<ItemListLayer>(panel_, kListTag); }

engine::Sprite* ItemEquipLayer::slotFrame(int slot) const {
  return childByTag<engine::Sprite>(panel_, kFirstSlotFrameTag + slot);
}

void ItemEquipLayer::setupItemSlot() {
  // All icons are looked up before any slot is drawn, as setSlotItem() draws through this array.
  for (int i = 0; i < UserModle::kItemSlotCount; ++i)
    slotIcons_[i] = childByTag<engine::Sprite>(panel_, kFirstSlotIconTag + i);
  totalCost_ = 0;
  for (int i = 0; i < UserModle::kItemSlotCount; ++i) {
    const int item = user().getUserItemSlotData(i).itemId;
    // Only unpaid items add to the sum. With a paid item that has uses left in one slot and an
    // unpaid one of price 100 in another, the total is 100.
    if (item) totalCost_ += setSlotItem(i, item);
  }
  updateTotalCost();
}

// Every level label is hidden first and setskillPos() shows those of carried skills again, so
// places beyond the end of the list stay without a level.
void ItemEquipLayer::setupSkill() {
  for (int i = 0; i < kSkillCount; ++i) {
    skillIcons_[i] = childByTag<engine::Sprite>(panel_, kFirstSkillIconTag + i);
    if (engine::Node* level = childByTag(panel_, kFirstSkillLevelTag + i)) level->setVisible(false);
  }
  const std::vector<int>& skills = user().getCarrySkillID();
  for (int i = 0; i < kSkillCount && i < static_cast<int>(skills.size()); ++i) setskillPos(i, skills[i]);
}

// Needs skillIcons_ filled for this index. Skill id 0 means an empty place: its level is hidden
// and its icon is left untouched.
void ItemEquipLayer::setskillPos(int index, int skillId) {
  engine::Node* level = childByTag(panel_, kFirstSkillLevelTag + index);
  if (skillId == 0) {
    if (level) level->setVisible(false);
    return;
  }
  auto* skills = modles().modle<SkillModle>();
  if (level) {
    setLabel(level, std::to_string(skills->getSkillLevel(skillId)));
    level->setVisible(true);
  }
  if (engine::Sprite* icon = skillIcons_[index]) {
    ResourceUtil::replaceCCSprite(icon, ResourceUtil::getEntityPath(skills->getPictureId(skillId).c_str()),
                                  engine::Rect(0, 0, kIconSize, kIconSize));
    icon->setVisible(true);
    icon->setScale(1);
  }
}

// Draws the item in the slot and returns the gold it adds to the bill, 0 for a paid item with uses
// left. The record is written only when the slot is empty, so pass either the item it already
// holds or an empty slot. The total is left to the caller.
int ItemEquipLayer::setSlotItem(int slot, int itemId) {
  if (slot < 0 || slot >= UserModle::kItemSlotCount) return 0;
  ItemSlotData held = user().getUserItemSlotData(slot);
  const int cost = held.useCount > 0 && held.paid ? 0 : ItemPayment::itemGold(itemId);
  if (held.itemId == 0) {
    user().setSlotItem(slot, itemId);
    // The slot data is a copy, so it is read again after the change; the frame below depends on
    // it.
    held = user().getUserItemSlotData(slot);
  }
  if (engine::Sprite* icon = slotIcons_[slot]) {
    ResourceUtil::replaceCCSprite(
        icon, ResourceUtil::getEntityPath(data().getRowString(DataTable::kItem, itemId, "Res").c_str()),
        engine::Rect(0, 0, kIconSize, kIconSize));
    icon->setVisible(true);
  }
  // A paid item shows the uses it has left, an unpaid one the uses it will be bought with. With a
  // BuyCount of 3, a paid item used twice shows 1 and an unpaid one shows 3.
  const int uses = held.paid ? held.useCount : data().getRowInt(DataTable::kItem, itemId, "BuyCount");
  if (engine::Sprite* frame = slotFrame(slot))
    ResourceUtil::replaceCCSprite(frame, framePicture(uses).c_str());
  return cost;
}

// Returns whether the slot was emptied. The cost is what the caller must take off the total; it
// stays 0 when nothing was removed or when the price was refunded instead.
bool ItemEquipLayer::removeSlotItem(int slot, int& cost) {
  cost = 0;
  if (slot < 0 || slot >= UserModle::kItemSlotCount) return false;
  const ItemSlotData held = user().getUserItemSlotData(slot);
  if (held.itemId == 0) return false;
  const int buyCount = data().getRowInt(DataTable::kItem, held.itemId, "BuyCount");
  const int gold = ItemPayment::itemGold(held.itemId);
  // With a BuyCount of 3, a count of 1 or 2 ends here, while 0 and 3 go on.
  if (held.useCount > 0 && held.useCount != buyCount) return false;  // partly used: it stays
  user().setSlotItem(slot, 0);
  // An unpaid item was part of the total, so its price is reported back: at price 100 a total of
  // 100 falls to 0. A paid one was never in it, so the gold goes to the player and the total
  // stands.
  if (held.useCount == 0 || !held.paid) {
    cost = gold;
  } else {
    // A paid item that was never used: its price comes back.
    user().gold += gold;
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUserInfoChanged, this, nullptr);
  }
  if (slotIcons_[slot]) slotIcons_[slot]->setVisible(false);
  if (engine::Sprite* frame = slotFrame(slot)) ResourceUtil::replaceCCSprite(frame, framePicture(0).c_str());
  return true;
}

// Puts the cell's item into the slot and marks the cell with it. The caller adds the returned
// price to the total.
int ItemEquipLayer::addCellToSlot(ItemTableViewCell* cell, int slot) {
  const int cost = setSlotItem(slot, cell->getItemId());
  cell->setSlotIndex(slot);
  cell->setSelected(true);
  return cost;
}

int ItemEquipLayer::removeCellFromSlot(ItemTableViewCell* cell) {
  int cost = 0;
  // A refused removal leaves the cell selected and tied to its slot, in line with the record.
  if (removeSlotItem(cell->getSlotIndex(), cost)) {
    cell->setSlotIndex(-1);
    cell->setSelected(false);
  }
  return cost;
}

// A touch on a slot takes its item out. It goes through the item's cell when the list has one, so
// that the cell loses its mark too; otherwise the slot alone is emptied.
void ItemEquipLayer::doSlotChange(int slot) {
  playSound();
  const int item = user().getUserItemSlotData(slot).itemId;
  if (item == 0) return;
  int cost = 0;
  ItemListLayer* list = getItemList();
  if (ItemTableViewCell* cell = list ? list->getCellByItemId(item) : nullptr) {
    cost = removeCellFromSlot(cell);
  } else {
    removeSlotItem(slot, cost);
  }
  // Zero covers a removal that was refused and one that was refunded; neither changes the total.
  if (cost == 0) return;
  totalCost_ -= cost;
  updateTotalCost();
}

void ItemEquipLayer::slotItem1CallBack(engine::Object*) { doSlotChange(0); }
void ItemEquipLayer::slotItem2CallBack(engine::Object*) { doSlotChange(1); }
void ItemEquipLayer::slotItem3CallBack(engine::Object*) { doSlotChange(2); }

void ItemEquipLayer::updateTotalCost() {
  setLabel(childByTag(panel_, kTotalLabelTag), std::to_string(totalCost_));
}

void ItemEquipLayer::updateItemDescription(const std::string& description, const std::string& name) {
  setLabel(childByTag(panel_, kDescriptionTag), description);
  setLabel(childByTag(panel_, kNameTag), name);
}

// A try costs crystals only when the floor is not the one to continue from and no free game is
// left. With current floor 5 and continue floor 4, no free games means a paid try and one free
// game means a free one.
bool ItemEquipLayer::towerTryIsPaid() const {
  return user().currentFloor != user().continueFloor && user().getPveFreeTimes() < 1;
}

// Only checks; the crystals are taken later, in startTowerBattle(). A match against a player has
// no such price.
bool ItemEquipLayer::canPayTowerTry() {
  if (goToMatch_ || !towerTryIsPaid()) return true;
  const int price = data().getDictData(DataTable::kPve)->getInt("PvePayMoney");
  if (user().crystal >= price) return true;
  // Crystals spent on unlocks since the tower screen checked them: nothing is paid, nothing starts.
  CrystalShortDialog::show(this, &ItemEquipLayer::onPayDialogResult);
  return false;
}

void ItemEquipLayer::onPayDialogResult(CCMessage* message) { CrystalShortDialog::answer(this, message); }

void ItemEquipLayer::buttonStartCallBack(engine::Object*) {
  playSound();
  // The crystal check stands first, so a tower try that cannot be afforded returns before
  // checkItemPay() is called.
  if (!canPayTowerTry() || !ItemPayment::checkItemPay()) return;
  if (goToMatch_) {
    SceneTable::shared().showScene("MatchPlayerScene");
  } else {
    startTowerBattle();
  }
  engine::log("buttonSizeCallBack");
}

// Runs after both payment checks have passed. It settles the price of the try, tells the server
// the floor and then changes to the battle scene.
void ItemEquipLayer::startTowerBattle() {
  BattleStartEvent::send("pve");
  modles().modle<BattleModle>()->setFruitgrounp(true);
  if (user().currentFloor != user().continueFloor) {
    // Decided before decreasePveBattleTimes() runs, so that the test sees the same count of free
    // games as the check in canPayTowerTry().
    if (user().getPveFreeTimes() < 1)
      user().addCrystal(-data().getDictData(DataTable::kPve)->getInt("PvePayMoney"));
    user().decreasePveBattleTimes();
  }
  if (guideRunning(kClientDataPveGuide, kGuiderPve)) Guider::getGuiderById(kGuiderPve)->finishStep();
  BattleRequest::getInstance()->sendPlayPveStart(user().currentFloor);
  // If no scene could be made, this screen stays.
  if (BaseScene* battle = SceneTable::shared().makeScene("BattleScene"))
    SceneDirector::sharedSceneDirector()->replaceScene(battle);
}

void ItemEquipLayer::buttonReturnCallBack(engine::Object*) {
  // Changing the scene can release this screen while its own method is still running; the
  // reference keeps it alive to the end.
  engine::Ref<ItemEquipLayer> keep(this);
  SceneTable::shared().showScene("MainScene");
  modles().modle<BattleModle>()->gameMode = kGameModeNone;
  playSound();
  engine::log("buttonLadderCallBack");
}

void ItemEquipLayer::buttonSellectSkillCallBack(engine::Object*) {
  engine::Ref<ItemEquipLayer> keep(this);
  // Only the value 0 is moved on to 1; a later value is left alone, so that progress is not set
  // back.
  if (clientData().getDataValue(kClientDataSkillGuide) == 0)
    clientData().changeClientData(kClientDataSkillGuide, 1);
  playSound();
  SceneTable::shared().showScene("SkillScene");
}

// At most one tutorial is served, in a fixed order: tower, game mode, then skill level. Each
// branch returns, so two covers never start together from here.
void ItemEquipLayer::animationComplete() {
  engine::log("animationComplete");
  if (guideRunning(kClientDataPveGuide, kGuiderPve)) {
    Guider* guider = Guider::getGuiderById(kGuiderPve);
    // The node is registered under the number of the coming step before nextStep() enters it. At
    // step 2, for example, it goes in under 3.
    guider->getOperater()->registerValueMap(guider->getCurrentStep() + 1, childByTag(panel_, kTowerGuideTag));
    guider->nextStep();
    return;
  }
  if (guideRunning(kClientDataGameModeGuide, kGuiderGameMode)) {
    // Only on from the menu's step to this screen's: a later step belongs to the skill screen, and shown
    // here its cover would shut out Start and Return alike.
    Guider* guider = Guider::getGuiderById(kGuiderGameMode);
    if (guider->getCurrentStep() == kGameModeMenuStep) guider->nextStep();
    return;
  }
  // The skill tutorial starts only while it is unfinished and every learned skill is still at
  // level one; a single upgraded skill, or no skill at all, ends the method.
  if (guides().isGuideFinished(kClientDataSkillGuide)) return;
  const std::vector<int>& learned = user().getuesdSkillID();
  if (learned.empty()) return;
  auto* skills = modles().modle<SkillModle>();
  for (int skill : learned) {
    if (skills->getSkillLevel(skill) > kLevelOne) return;
  }
  Guider* guider = Guider::getGuiderById(kGuiderSkillLevel);
  // The progress slot and the node of step 1 are set before startStep(), which begins the guide
  // that uses them.
  guider->setGuideProgressSlot(kClientDataSkillGuide);
  guider->getOperater()->registerValueMap(1, childByTag(panel_, kFirstSkillIconTag));
  guider->startStep();
}

// Takes back the node registered for the current step, because the guide outlasts this screen and
// must not point at a node that is gone. The branches follow the order of animationComplete(), and
// the base class leaves last.
void ItemEquipLayer::onExit() {
  if (guideRunning(kClientDataPveGuide, kGuiderPve)) {
    Guider* guider = Guider::getGuiderById(kGuiderPve);
    guider->getOperater()->unregisterValueMap(guider->getCurrentStep());
  } else if (guideRunning(kClientDataGameModeGuide, kGuiderGameMode)) {
    // the game-mode tutorial points at nothing of this screen
  } else if (guideRunning(kClientDataSkillGuide, kGuiderSkillLevel) && !user().getCanSeeSkillID().empty()) {
    Guider* guider = Guider::getGuiderById(kGuiderSkillLevel);
    guider->getOperater()->unregisterValueMap(guider->getCurrentStep());
  }
  ScreenLayer::onExit();
}

}  // namespace kz
