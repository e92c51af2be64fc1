/*
 * Runs the shop screen: a tab picks a list of rows, the table draws them, and a row's button
 * starts a purchase. Starting one stores a copy of the row in buying_, shows the spinner and
 * registers a receiver before the request goes out; the answer comes back over the message bus.
 * Energy and gold answers credit the goods and take the crystal here, while a crystal purchase
 * reports its result and ends when the dialog is answered. While buying_ holds a row, further
 * presses are ignored.
 */
#include "Classes/Layers/Shop/ShopLayer.h"

#include <string>

#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Layers/Shop/ShopItemCell.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/ShopModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/SDKMessage.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
engine::Object* global() { return CCMessageManager::defaultManager()->getBusObject(); }
UserModle& user() { return *ModleFactory::shardModleFactory()->modle<UserModle>(); }
std::string text(const char* key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }
Dialog* tell(const char* key, int buttons = 1) { return Dialog::showDialog("", text(key), buttons, nullptr); }

// With a key the data must be a dictionary holding a Bool under it; without one the data itself
// must be the Bool. A null message, a missing key or another type counts as a no, so callers treat
// a malformed answer as a failure.
bool answerOf(CCMessage* message, const char* key = nullptr) {
  engine::Object* data = message ? message->getData() : nullptr;
  if (key) {
    auto* dictionary = dynamic_cast<engine::Dictionary*>(data);
    data = dictionary ? dictionary->objectForKey(key) : nullptr;
  }
  auto* value = dynamic_cast<engine::Bool*>(data);
  return value && value->getValue();
}

// The shop model's list that a tab shows.
constexpr int kShopTypeOfNav[] = {kShopTypeEnergy, kShopTypeGold, kShopTypeCrystal};

void statistics(const char* event, int itemId) {
  engine::Ref<engine::Dictionary> data = engine::Dictionary::create();
  data->setObject(engine::String::create(std::to_string(itemId)), "ItemId");
  data->setObject(engine::String::create(user().name), "uid");
  SDKMessage::getInstance()->StatisticsMessage(event, data);
}

}  // namespace

void ShopLayer::bind(ScreenBindings& bindings) {
  bindings.member("mEnergyBtn", &mEnergyBtn)
      .member("mMoneyBtn", &mMoneyBtn)
      .member("mCrystalBtn", &mCrystalBtn)
      .member("mTableContainer", &mTableContainer)
      .button("buttonEnergyCallback", &ShopLayer::buttonEnergyCallback)
      .button("buttonMoneyCallback", &ShopLayer::buttonMoneyCallback)
      .button("buttonCrystalCallback", &ShopLayer::buttonCrystalCallback)
      .button("buttonReturnCallback", &ShopLayer::buttonReturnCallback);
}

// The rows are loaded before the table is created, because the table takes its row count from
// rows_.
void ShopLayer::loadUI() {
  reloadTaskData();
  createTableView();
  setNavBar();
}

void ShopLayer::onEnter() {
  ScreenLayer::onEnter();
  bus()->registerReceiver(this, kMsgBillingNotSupported, nullptr, &ShopLayer::notSupportGoogleBilling, this);
}

void ShopLayer::onExit() {
  // The purchase receivers are registered under the shared bus object and not under this layer, so
  // they are removed with that same object.
  bus()->removeReceiver(global(), kMsgChangeCrystalToMoneyResult, &ShopLayer::onBuyGoldBack);
  bus()->removeReceiver(global(), kMsgBuyEnergyResult, &ShopLayer::onBuyEnergyBack);
  bus()->removeReceiver(global(), kMsgBuyCrystalResult, &ShopLayer::onBuyCrystalBack);
  ScreenLayer::onExit();
}

void ShopLayer::createTableView() {
  tableView_ = ListSource::createTableView(mTableContainer.get(), this, this);
  if (tableView_) tableView_->setPosition(engine::Point(0, 0));
}

engine::ControlButton* ShopLayer::getTabButton(int state) const {
  switch (state) {
    case kShopNavEnergy:
      return mEnergyBtn.get();
    case kShopNavGold:
      return mMoneyBtn.get();
    case kShopNavCrystal:
      return mCrystalBtn.get();
    default:
      return nullptr;
  }
}

void ShopLayer::setNavBar() {
  for (engine::ControlButton* button : {mEnergyBtn.get(), mMoneyBtn.get(), mCrystalBtn.get()}) {
    if (!button) continue;
    // Swaps the disabled and selected looks, which is what lets updateNavState light a tab by
    // deselecting it. It must run once per button, since a second swap would undo the first.
    GameUtils::swapControlButtonState(button, engine::Control::kStateDisabled,
                                      engine::Control::kStateSelected);
    button->setSelected(true);
    button->setTouchPriority(kTabPriority);
  }
  updateNavState();
}

// The tab shown is the one taken OUT of the selected state: with the looks swapped, that shows it lit.
void ShopLayer::updateNavState() {
  // The old tab is put back first, so if old and new are the same button it still ends up lit. For
  // an unknown state no button is lit and currentTab_ keeps its value.
  if (currentTab_) currentTab_->setSelected(true);
  if (engine::ControlButton* button = getTabButton(navState_)) {
    button->setSelected(false);
    currentTab_ = button;
  }
}

void ShopLayer::setAndUpdateNavState(int state) {
  setNavState(state);
  updateNavState();
}

void ShopLayer::reloadTaskData() {
  // Guards the array index below; with a state outside 0 to 2 the previous rows stay.
  if (navState_ < kShopNavEnergy || navState_ > kShopNavCrystal) return;
  if (const auto* shop = ModleFactory::shardModleFactory()->modle<ShopModle>())
    rows_ = shop->getShopItems(kShopTypeOfNav[navState_]);
}

void ShopLayer::updateContentData() {
  reloadTaskData();
  if (!tableView_) return;
  tableView_->clear();
  tableView_->reloadData();
}

// Does not wait for the player: it returns false as soon as the dialog is up, and the answer
// arrives later in onCrystalNotEnoughDialogResult. Having exactly the cost is enough, so 50
// crystal pays for a cost of 50.
bool ShopLayer::checkCrystalEnough(int cost) {
  if (user().crystal >= cost) return true;
  bus()->registerReceiver(this, kMsgDialogResult, nullptr, &ShopLayer::onCrystalNotEnoughDialogResult, this);
  tell("UINotEnoughCrystal", 2);
  return false;
}

void ShopLayer::switchTab(int state) {
  if (navState_ == state) return;
  setAndUpdateNavState(state);
  updateContentData();
}

void ShopLayer::buttonEnergyCallback(engine::Object*) { switchTab(kShopNavEnergy); }
void ShopLayer::buttonMoneyCallback(engine::Object*) { switchTab(kShopNavGold); }
void ShopLayer::buttonCrystalCallback(engine::Object*) { switchTab(kShopNavCrystal); }

void ShopLayer::buttonReturnCallback(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("MainScene");
}

void ShopLayer::buyRow(int row) {
  playSound(kSoundPurchase);
  // The index comes from a cell, so it is checked against the current list before use.
  if (buying_ || row < 0 || row >= static_cast<int>(rows_.size())) return;
  selectedRow_ = row;
  const ShopItemProperty& item = rows_[row];
  const int cost = static_cast<int>(item.price);
  switch (item.shopType) {
    case kShopTypeCrystal: {
      // A copy is needed because item refers into rows_, which a tab change replaces before the
      // answer comes.
      buying_ = item;
      gBuyState = true;
      InterfaceAndroid* store = InterfaceAndroid::getInstance();
      // A failure of an earlier purchase must not name this one.
      store->setLastPurchaseFailure("");
      LoadingWidget::showLoadingWidget();
      bus()->registerReceiver(global(), kMsgBuyCrystalResult, nullptr, &ShopLayer::onBuyCrystalBack, this);
      // The product name ends in the item id, while the price is looked up at the id less one:
      // item 3 buys "vovuva3" at price index 2.
      store->buy("vovuva" + std::to_string(item.itemId),
                 std::to_string(InterfaceAndroid::getPrice(item.itemId - 1)));
      break;
    }
    case kShopTypeEnergy:
    case kShopTypeGold: {
      // Leaves before buying_ is set and the spinner is shown, so a player short of crystal can go
      // on using the shop.
      if (!checkCrystalEnough(cost)) return;
      buying_ = item;
      LoadingWidget::showLoadingWidget();
      const bool energy = item.shopType == kShopTypeEnergy;
      // Message type and handler are chosen as a pair. finishCrystalPurchase must remove the same
      // pair, or the receiver would outlive its purchase.
      bus()->registerReceiver(global(), energy ? kMsgBuyEnergyResult : kMsgChangeCrystalToMoneyResult,
                              nullptr, energy ? &ShopLayer::onBuyEnergyBack : &ShopLayer::onBuyGoldBack,
                              this);
      if (energy) {
        BuyRequest::getInstance()->sendBuyPower(item.itemId);
      } else {
        BuyRequest::getInstance()->sendChangeCrystalToMoney(item.itemId);
      }
      break;
    }
    default:
      break;
  }
}

// The receiver, the spinner and buying_ are cleared before the answer is looked at, so a refused
// purchase also leaves the shop ready for the next press.
void ShopLayer::finishCrystalPurchase(CCMessage* message, unsigned type, const char* event, bool gold) {
  bus()->removeReceiver(global(), type, gold ? &ShopLayer::onBuyGoldBack : &ShopLayer::onBuyEnergyBack);
  LoadingWidget::hideLoadingWidget();
  const std::optional<ShopItemProperty> item = std::move(buying_);
  // Moving from an optional leaves it holding a value, so without this reset isBuying() would stay
  // true and buyRow would refuse later presses.
  buying_.reset();
  if (!answerOf(message) || !item) return;
  UserModle& player = user();
  if (gold) {
    player.addGold(item->number);
    statistics(event, item->itemId);
  } else {
    player.addEnergy(item->number);
    player.checkEnergyRestoreUpdate();
  }
  // The price is cut to a whole number just as in buyRow, so the amount taken equals the amount
  // checked. A row of 5 energy at price 30 gives +5 energy and -30 crystal.
  player.addCrystal(-static_cast<int>(item->price));
  tell("UIShopBuySuccess");
  if (!gold) statistics(event, item->itemId);
}

void ShopLayer::onBuyEnergyBack(CCMessage* message) {
  finishCrystalPurchase(message, kMsgBuyEnergyResult, "buyenergy", false);
}

void ShopLayer::onBuyGoldBack(CCMessage* message) {
  finishCrystalPurchase(message, kMsgChangeCrystalToMoneyResult, "buycoins", true);
}

// Reports and records the result but adds no crystal to the player itself. buying_ stays set until
// onBuyDialogResult, which keeps a second purchase from starting behind the dialog.
void ShopLayer::onBuyCrystalBack(CCMessage* message) {
  LoadingWidget::showLoadingWidget();
  bus()->removeReceiver(global(), kMsgBuyCrystalResult, &ShopLayer::onBuyCrystalBack);
  InterfaceAndroid* store = InterfaceAndroid::getInstance();
  Dialog* dialog = nullptr;
  if (answerOf(message)) {
    dialog = tell("UIShopBuySuccess");
    const int itemId = buying_ ? buying_->itemId : 0;
    statistics("buycrystal", itemId);
    store->trackPayment(std::to_string(itemId), static_cast<float>(InterfaceAndroid::getPrice(selectedRow_)));
  } else {
    // The reason must match the cancel text exactly; any other reason is shown as a failure.
    dialog = tell(store->getLastPurchaseFailure() == kStoreCancelText ? "UIShopBuyCancel" : "UIShopBuyFail");
  }
  bus()->registerReceiver(this, kMsgDialogResult, dialog, &ShopLayer::onBuyDialogResult, this);
}

// Common end for a closed result dialog and for unsupported billing. Resetting buying_ is what
// allows buyRow to work again.
void ShopLayer::endStorePurchase() {
  LoadingWidget::hideLoadingWidget();
  InterfaceAndroid::getInstance()->setPurchaseInProgress(false);
  // The purchase is over: a later time-out is no purchase's reconnection.
  gBuyState = false;
  buying_.reset();
}

void ShopLayer::onBuyDialogResult(CCMessage*) {
  bus()->removeReceiver(this, kMsgDialogResult, &ShopLayer::onBuyDialogResult);
  endStorePurchase();
}

void ShopLayer::notSupportGoogleBilling(CCMessage*) {
  // This message ends the purchase in place of a store result, so the result receiver is dropped
  // too.
  bus()->removeReceiver(global(), kMsgBuyCrystalResult, &ShopLayer::onBuyCrystalBack);
  endStorePurchase();
}

void ShopLayer::onCrystalNotEnoughDialogResult(CCMessage* message) {
  // Removes itself first, so that a later dialog's answer does not switch the tab.
  bus()->removeReceiver(this, kMsgDialogResult, &ShopLayer::onCrystalNotEnoughDialogResult);
  if (answerOf(message, "sure")) switchTab(kShopNavCrystal);
}

engine::Size ShopLayer::cellSizeForTable(engine::TableView*) { return {kRowWidth, kRowHeight}; }

unsigned ShopLayer::numberOfCellsInTableView(engine::TableView*) {
  return static_cast<unsigned>(rows_.size());
}

engine::TableViewCell* ShopLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  auto* cell = ListSource::newCell<ShopItemCell, ShopItemCellLoader>(kCellLoaderName, kCellLayout, this);
  // An index past the end of the rows gives back a cell without content, so rows_ is not read out
  // of range.
  if (!cell || idx >= rows_.size()) return cell;
  const ShopItemProperty& row = rows_[idx];
  cell->setItemId(row.itemId);
  cell->updateContent(row);
  cell->setparentLayer(this);
  cell->setRow(row);
  return cell;
}

}  // namespace kz
