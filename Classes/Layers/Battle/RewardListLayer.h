#pragma once
// The list of a battle's rewards in an end dialog: one row per reward ({"Type", "Value", "Number"}), each
// a cell read from "RewardTableCell.ccbi". It remembers the player's login count at the time it was
// filled, so that the dialog applies the rewards only when no login has brought them since. Rows do
// nothing when touched.
//
// Owned by its dialog; it retains its table view and the reward array.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Core/Array.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/TableView.h"

namespace kz {

class RewardListLayer : public ScreenLayer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
 public:
  static constexpr const char* kLoaderName = "RewardListLayer";
  static constexpr const char* kCellLayout = "RewardTableCell.ccbi";
  static constexpr float kRowWidth = 494;
  static constexpr float kRowHeight = 90;

  void setRewards(engine::Array* rewards);
  void createTable();
  void selectCell(int /*index*/) {}

  engine::Array* getRewards() const { return rewards_.get(); }
  int getLoginCount() const { return loginCount_; }
  KZTableView* getTableView() const { return tableView_.get(); }
  void setTableView(KZTableView* table) { tableView_ = table; }

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
  void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

 private:
  engine::Ref<KZTableView> tableView_;
  engine::Ref<engine::Array> rewards_;
  int loginCount_ = 0;
};

class RewardListLayerLoader : public engine::LoaderOf<RewardListLayer, engine::LayerLoader> {};

}  // namespace kz
