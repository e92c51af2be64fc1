#pragma once
// The shop ("Shop.ccbi"): energy and gold bought with crystal, and crystal bought with real money through the
// platform store, on three tabs. The rows are copies of the shop model's list of the tab; a row's buy button
// asks this layer to buy it. One purchase at a time: the spinner covers the screen from the press until
// the answer (for crystal, until its result dialog is closed), and a press while an answer is out is ignored.
//
// Owned by the shop scene's content layer; the binding table retains the tab buttons and the container.

#include <optional>
#include <vector>

#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Modles/ShopItemProperty.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/TableView.h"

class CCMessage;

namespace kz {

enum ShopNav : int { kShopNavEnergy = 0, kShopNavGold = 1, kShopNavCrystal = 2 };

class ShopLayer : public ScreenLayer, public engine::TableViewDataSource, public QuietTableDelegate {
 public:
  static constexpr const char* kLoaderName = "ShopLayer";
  static constexpr const char* kLayout = "Shop.ccbi";
  static constexpr const char* kCellLoaderName = "ShopItemCell";
  static constexpr const char* kCellLayout = "ShopCell.ccbi";
  static constexpr float kRowWidth = 526;
  static constexpr float kRowHeight = 120;
  static constexpr int kTabPriority = -900;
  // What the store reports when the player backs out of a purchase.
  static constexpr const char* kStoreCancelText = "User canceled. (response: -1005:User cancelled)";

  void loadUI() override;
  void onEnter() override;
  void onExit() override;

  void createTableView();
  void setNavBar();
  void setNavState(int state) { navState_ = state; }
  void updateNavState();
  void setAndUpdateNavState(int state);
  void reloadTaskData();
  void updateContentData();
  bool checkCrystalEnough(int cost);

  // A row's buy button: the row at the index of the current list.
  void buyRow(int row);

  void buttonEnergyCallback(engine::Object* sender);
  void buttonMoneyCallback(engine::Object* sender);
  void buttonCrystalCallback(engine::Object* sender);
  void buttonReturnCallback(engine::Object* sender);

  void notSupportGoogleBilling(CCMessage* message);
  void onBuyEnergyBack(CCMessage* message);
  void onBuyGoldBack(CCMessage* message);
  void onBuyCrystalBack(CCMessage* message);
  void onBuyDialogResult(CCMessage* message);
  void onCrystalNotEnoughDialogResult(CCMessage* message);

  int getNavState() const { return navState_; }
  int getSelectedRow() const { return selectedRow_; }
  bool isBuying() const { return buying_.has_value(); }
  const std::vector<ShopItemProperty>& getRows() const { return rows_; }
  KZTableView* getTableView() const { return tableView_.get(); }
  engine::ControlButton* getTabButton(int state) const;

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void switchTab(int state);
  // The end of an energy or gold purchase: the row's goods credited and its price taken on success.
  void finishCrystalPurchase(CCMessage* message, unsigned type, const char* event, bool gold);
  void endStorePurchase();

  int navState_ = kShopNavGold;
  int selectedRow_ = 0;
  std::vector<ShopItemProperty> rows_;
  // The row being bought, copied at the press, while its answer is out.
  std::optional<ShopItemProperty> buying_;
  engine::Ref<KZTableView> tableView_;
  engine::Ref<engine::ControlButton> mEnergyBtn;
  engine::Ref<engine::ControlButton> mMoneyBtn;
  engine::Ref<engine::ControlButton> mCrystalBtn;
  engine::Ref<engine::Node> mTableContainer;
  engine::ControlButton* currentTab_ = nullptr;
};

class ShopLayerLoader : public engine::LoaderOf<ShopLayer, engine::LayerLoader> {};

}  // namespace kz
