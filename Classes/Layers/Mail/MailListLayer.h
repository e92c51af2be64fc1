#pragma once
// The mail table of the mail screen: one row per mail held (at most 20) and, while the server has more,
// a last row that loads the next page. Every row is built anew from its cell layout at each refresh.
//
// Placed in "Mail.ccbi" and owned by the screen's tree; it retains its table view.

#include "Classes/Layers/Common/ListLayer.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class MailListLayer : public ListLayer {
 public:
  static constexpr const char* kLoaderName = "MailListLayer";
  static constexpr const char* kMailCellLayout = "MailCell.ccbi";
  static constexpr const char* kMoreCellLayout = "MailCell1.ccbi";
  static constexpr float kRowWidth = 560;
  static constexpr float kRowHeight = 140;

  void loadUI() override;

  // Rows: the mails shown, plus the load-more row unless the whole list has arrived.
  int ShowMailSize() const;
  void changeMessage();
  engine::TableViewCell* createNormalCell(int index);
  engine::TableViewCell* createheadCell();
  KZTableView* getTableView() const { return tableView_.get(); }

  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  engine::Size rowSize() const override { return {kRowWidth, kRowHeight}; }

 private:
  engine::Ref<KZTableView> tableView_;
  int rows_ = 0;
};

class MailListLayerLoader : public engine::LoaderOf<MailListLayer, engine::LayerLoader> {};

}  // namespace kz
