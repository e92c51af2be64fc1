#pragma once
// The equipment screen's horizontal list of every item: a touch on an unlocked item puts it into the first
// empty slot or takes it out again, a touch on a locked one opens the unlock confirmation; either way the
// item's name and description are shown. Unlocking runs as a small chain on the bus: the confirmation's
// answer (126), the not-enough-crystal dialog (101) when the price is out of reach, the server's answer
// (148). Each handler drops its own registration, and leaving the screen drops all three.
//
// Owned by the equipment panel (its parent; the equipment layer is its grandparent). It retains its table
// view, its cells by item id, the last touched cell and the cell being unlocked.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/TableView.h"

class CCMessage;

namespace kz {

class ItemEquipLayer;
class ItemTableViewCell;

class ItemListLayer : public ScreenLayer,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
 public:
  static constexpr const char* kLoaderName = "ItemListLayer";
  static constexpr float kCellWidth = 150;
  static constexpr float kCellHeight = 160;
  static constexpr float kMoneyTipLeft = 100;
  static constexpr int kDescriptionTag = 2;

  bool init() override;
  void loadUI() override;
  void cleanupMessages() override;

  void selectCell(ItemTableViewCell* cell);
  void showUnlockDialog(ItemTableViewCell* cell);
  ItemTableViewCell* getCellByItemId(int itemId) const;
  void setLastCell(ItemTableViewCell* cell);
  void setUnlockCell(ItemTableViewCell* cell);
  ItemTableViewCell* getLastCell() const;
  ItemTableViewCell* getUnlockCell() const;
  KZTableView* getTableView() const { return tableView_.get(); }
  void setTableView(KZTableView* table) { tableView_ = table; }

  void onUnlockMessage(CCMessage* message);
  void onUnlockItemBack(CCMessage* message);
  void onPayDialogResult(CCMessage* message);

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
  void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

 private:
  ItemEquipLayer* equipLayer() const;
  ItemTableViewCell* makeCell(int itemId);

  engine::Ref<KZTableView> tableView_;
  engine::Ref<engine::Dictionary> cells_;
  engine::Ref<engine::Object> lastCell_;
  engine::Ref<engine::Object> unlockCell_;
  bool touched_ = false;
};

class ItemListLayerLoader : public engine::LoaderOf<ItemListLayer, engine::LayerLoader> {};

}  // namespace kz
