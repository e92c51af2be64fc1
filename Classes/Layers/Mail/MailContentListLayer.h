#pragma once
// The attachment rows of the mail popup: one row per reward record ("Mail_dkCell.ccbi"), above the popup's
// own touch catcher so that the list still scrolls.
//
// Placed in "Mail_dk.ccbi" and owned by the popup's tree; it retains its table view and its rewards.

#include "Classes/Layers/Common/ListLayer.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Core/Array.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class MailContentListLayer : public ListLayer {
 public:
  static constexpr const char* kLoaderName = "MailContentListLayer";
  static constexpr const char* kCellLayout = "Mail_dkCell.ccbi";
  static constexpr float kRowWidth = 540;
  static constexpr float kRowHeight = 120;

  void loadUI() override;
  // Keeps the rewards and builds the table anew.
  void setRewards(engine::Array* rewards);
  void createTable();
  engine::Array* getRewards() const { return rewards_.get(); }
  KZTableView* getTableView() const { return tableView_.get(); }

  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  engine::Size rowSize() const override { return {kRowWidth, kRowHeight}; }

 private:
  engine::Ref<KZTableView> tableView_;
  engine::Ref<engine::Array> rewards_;
};

class MailContentListLayerLoader : public engine::LoaderOf<MailContentListLayer, engine::LayerLoader> {};

}  // namespace kz
