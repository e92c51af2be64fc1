/*
 * Fills a horizontal table with one cell per item and turns touches into slot changes or into an
 * unlock. The table asks by index; the index leads to a row, the row to an item id, and the id to
 * a cell that is taken from cells_ or built. A touch on an open item goes through selectCell to
 * the equipment layer, which changes the slots and reports the cost. A touch on a locked one
 * starts the message chain that ends in onUnlockItemBack, the one step here that takes crystals
 * and opens the item.
 */
#include "Classes/Layers/Equip/ItemListLayer.h"

#include <string>

#include "Classes/Layers/Equip/CrystalShortDialog.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Equip/ItemTableViewCell.h"
#include "Classes/Layers/Unlock/UnLockLayer.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/SDKMessage.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Classes/Widgets/MoneyTip.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

ModleFactory& modles() { return *ModleFactory::shardModleFactory(); }
UserModle& user() { return *modles().modle<UserModle>(); }
EntityModle& entities() { return *modles().modle<EntityModle>(); }
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
std::string text(const std::string& key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }

}  // namespace

bool ItemListLayer::init() {
  if (!ScreenLayer::init()) return false;
  // Must exist before the table asks for its first cell, because getCellByItemId and makeCell both
  // go through it.
  cells_ = engine::Dictionary::create();
  return true;
}

void ItemListLayer::loadUI() {
  KZTableView* table = KZTableView::create(this, getContentSize());
  if (!table) return;
  table->setDirection(engine::ScrollViewDirection::kHorizontal);
  table->setPosition({0, 0});
  table->setDelegate(this);
  addChild(table);
  table->reloadData();
  setTableView(table);
}

void ItemListLayer::cleanupMessages() {
  ScreenLayer::cleanupMessages();  // the confirmation's answer (126) and the dialog's (101)
  // This registration is made under the bus object, not under the layer, so it has to be removed
  // under the same object.
  bus()->removeReceiver(bus()->getBusObject(), kMsgUnlockItemResult,
                        MessageSelector(&ItemListLayer::onUnlockItemBack));
}

// Null while the list is not yet in the panel, or when the grandparent is of another type; callers
// check for it.
ItemEquipLayer* ItemListLayer::equipLayer() const {
  return getParent() ? dynamic_cast<ItemEquipLayer*>(getParent()->getParent()) : nullptr;
}

ItemTableViewCell* ItemListLayer::getCellByItemId(int itemId) const {
  return dynamic_cast<ItemTableViewCell*>(cells_->objectForKey(itemId));
}
void ItemListLayer::setLastCell(ItemTableViewCell* cell) { lastCell_ = cell; }
void ItemListLayer::setUnlockCell(ItemTableViewCell* cell) { unlockCell_ = cell; }
ItemTableViewCell* ItemListLayer::getLastCell() const {
  return dynamic_cast<ItemTableViewCell*>(lastCell_.get());
}
ItemTableViewCell* ItemListLayer::getUnlockCell() const {
  return dynamic_cast<ItemTableViewCell*>(unlockCell_.get());
}

engine::Size ItemListLayer::cellSizeForTable(engine::TableView*) { return {kCellWidth, kCellHeight}; }

unsigned ItemListLayer::numberOfCellsInTableView(engine::TableView*) {
  return static_cast<unsigned>(entities().getItemSize());
}

// Reads a new cell from its layout, fills it from the item's row and stores it in cells_, so the
// next request for the same id finds it there. The id must have a row; tableCellAtIndex takes it
// from one.
ItemTableViewCell* ItemListLayer::makeCell(int itemId) {
  auto loader = engine::Ref<ItemTableViewCellLoader>::adopt(new ItemTableViewCellLoader());
  auto* cell = dynamic_cast<ItemTableViewCell*>(AnimationHelper::getCCBINode(
      ItemTableViewCell::kLoaderName, ItemTableViewCell::kLayout, loader.get(), nullptr));
  if (!cell) return nullptr;
  DictionaryData* row = entities().getItemData(itemId);
  cell->setItemId(itemId);
  if (cell->getIcon()) {
    ResourceUtil::replaceCCSprite(cell->getIcon(), ResourceUtil::getEntityPath(row->getCString("Res")),
                                  engine::Rect(0, 0, cell->getIconWidth(), cell->getIconHeight()));
  }
  // The label bound as the name shows the item's Gold price; its real name appears in the
  // equipment layer's description after a touch.
  if (cell->getName()) cell->getName()->setString(row->getStdString("Gold"));
  cell->setLock(!entities().isItemUnlock(itemId));
  cells_->setObject(cell, itemId);
  return cell;
}

engine::TableViewCell* ItemListLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  DictionaryData* row = entities().getItemDataByKeyIndex(static_cast<int>(idx));
  if (!row) return nullptr;
  const int itemId = row->getInt("Id");
  // Looked up by the row's item: the table's recycled cells come back in no fixed order, and a cell read
  // once is kept here for the life of the list.
  ItemTableViewCell* cell = getCellByItemId(itemId);
  if (!cell) cell = makeCell(itemId);
  if (!cell) return nullptr;
  // Restores the mark of an item that already sits in a slot, for example when the list is built
  // with slots filled earlier. Slot 0 is a valid index, so only a negative one means that the item
  // is not carried.
  const int slot = user().getSlotIndexOfItem(itemId);
  if (slot >= 0) {
    cell->setSlotIndex(slot);
    cell->setSelected(true);
  }
  return cell;
}

void ItemListLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
  auto* cell = dynamic_cast<ItemTableViewCell*>(touched);
  if (!cell) return;
  // Holds the cell until the touch is fully handled, whatever the selection or the popup does to
  // the table meanwhile.
  engine::Ref<ItemTableViewCell> keep(cell);
  if (cell->isLock()) {
    showUnlockDialog(cell);
  } else {
    selectCell(cell);
  }
  ItemEquipLayer* equip = equipLayer();
  // The previous cell loses its highlight before the new one gets it, so a second touch on the
  // same cell turns it off and on again and leaves it highlighted. With no previous cell and
  // touched_ still false, this is the first touch, and the list's hint is hidden.
  if (ItemTableViewCell* last = getLastCell()) {
    last->setHover(false);
  } else if (!touched_ && equip) {
    if (engine::Node* hint = childByTag(equip->getPanel(), ItemEquipLayer::kListHintTag))
      hint->setVisible(false);
  }
  touched_ = true;
  setLastCell(cell);
  cell->setHover(true);
  DictionaryData* row = entities().getItemData(cell->getItemId());
  if (equip && row)
    equip->updateItemDescription(text(row->getStdString("Desc")), text(row->getStdString("Name")));
}

// Toggles the item: the equipment layer changes the slot and returns the cost, and this method
// books it into the total. With a total of 300, adding an item that costs 200 gives 500; taking it
// out with the same cost returned gives 300 again. The label is refreshed last, once the total is
// right.
void ItemListLayer::selectCell(ItemTableViewCell* cell) {
  ItemEquipLayer* equip = equipLayer();
  if (!equip || !cell) return;
  if (cell->isSelected()) {
    const int cost = equip->removeCellFromSlot(cell);
    equip->addToTotal(-cost);
  } else {
    const int slot = user().getEmptySlotIndex();
    engine::log("emptySlotIndex:%d", slot);
    // With no free slot, neither the slots nor the total change, though tableCellTouched still
    // moves the highlight and shows the description.
    if (slot < 0) return;
    equip->addToTotal(equip->addCellToSlot(cell, slot));
  }
  equip->updateTotalCost();
}

void ItemListLayer::showUnlockDialog(ItemTableViewCell* cell) {
  DictionaryData* row = entities().getItemData(cell->getItemId());
  if (!row) return;
  // Remembered here because the server's answer carries only a Bool, and onUnlockItemBack needs to
  // know which cell to open.
  setUnlockCell(cell);
  bus()->registerReceiver(this, kMsgUnlockDialogResult, nullptr, &ItemListLayer::onUnlockMessage, this);
  // The item id travels with the popup and is read back as "ExtData" in onUnlockMessage.
  UnLockLayer* popup = UnLockLayer::show(engine::Integer::create(cell->getItemId()));
  if (!popup) return;
  popup->changeNeedNum(std::to_string(row->getInt("UnlockMoney")));
  popup->changeIcon(row->getStdString("Res"));
  popup->changedetail(
      text(row->getStdString("Desc")) + "\n" +
      LocalizeSystem::sharedLocalizeSystem()->getString("UIItemEquipUnlockDesc", row->getInt("LevelLimit")));
  popup->changeName(text(row->getStdString("Name")));
}

void ItemListLayer::onUnlockMessage(CCMessage* message) {
  // Dropped before the early returns, so a refusal leaves no registration behind and the next
  // popup starts afresh.
  bus()->removeReceiver(this, kMsgUnlockDialogResult, &ItemListLayer::onUnlockMessage);
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  auto* item = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("ExtData")) : nullptr;
  if (!DictionaryUtil(payload).getBool("result") || !item) return;
  const int itemId = item->getValue();
  DictionaryData* row = entities().getItemData(itemId);
  if (!row) return;
  const int price = row->getInt("UnlockMoney");
  // Checked before anything is sent: at a price of 50, a player with 50 crystals goes on, while
  // one with 49 gets the dialog and no request leaves.
  if (user().crystal < price) {
    CrystalShortDialog::show(this, &ItemListLayer::onPayDialogResult);
    return;
  }
  engine::log("hello %s", "onUnlockMessage");
  LoadingWidget::showLoadingWidget();
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  // The tip only displays the price; the crystal count itself changes in onUnlockItemBack, after
  // the server agrees.
  MoneyTip::showMoneyTip("-" + std::to_string(price), {window.width / 2 - kMoneyTipLeft, window.height / 2});
  // Registered before the request goes out, so the answer finds its receiver.
  bus()->registerReceiver(bus()->getBusObject(), kMsgUnlockItemResult, nullptr,
                          &ItemListLayer::onUnlockItemBack, this);
  BuyRequest::getInstance()->sendUnlockItem(itemId);
}

void ItemListLayer::onPayDialogResult(CCMessage* message) { CrystalShortDialog::answer(this, message); }

void ItemListLayer::onUnlockItemBack(CCMessage* message) {
  // Keeps the layer alive to the end of the handler, even if dropping the registration or
  // dispatching the splash releases it elsewhere.
  engine::Ref<ItemListLayer> keep(this);
  bus()->removeReceiver(bus()->getBusObject(), kMsgUnlockItemResult,
                        MessageSelector(&ItemListLayer::onUnlockItemBack));
  LoadingWidget::hideLoadingWidget();
  auto* passed = dynamic_cast<engine::Bool*>(message->getData());
  ItemTableViewCell* cell = getUnlockCell();
  // On a failed unlock the loading widget is already gone, and the cell stays locked with the
  // crystals untouched.
  if (!cell || !passed || !passed->getValue()) return;
  DictionaryData* row = entities().getItemData(cell->getItemId());
  if (!row) return;
  // Read again from the row, since the answer brings no price; the same column was used for the
  // check and the tip.
  const int price = row->getInt("UnlockMoney");
  cell->setLock(false);
  user().addCrystal(-price);
  entities().setItemPayUnlock(cell->getItemId());
  engine::Ref<engine::Dictionary> event = engine::Dictionary::create();
  event->setObject(engine::String::create(std::to_string(cell->getItemId())), "itemid");
  event->setObject(engine::String::create(std::to_string(price)), "diamonds");
  event->setObject(engine::String::create(user().name), "uid");
  SDKMessage::getInstance()->StatisticsMessage("unlockitem", event.get());
  engine::Dictionary* splash = engine::Dictionary::create();
  splash->setObject(engine::String::create(text("UIItemUnloadAnimationTile")), "title");
  splash->setObject(ResourceUtil::getEntityPathString(row->getCString("Res")), "icon");
  splash->setObject(engine::String::create(text(row->getStdString("Name"))), "name");
  bus()->dispatchMessageWithType(kMsgPlayUnlockSkillSplash, this, bus()->getBusObject(), splash);
}

}  // namespace kz
