#pragma once
// The list of the ranking screen: one row per entry the rank model shows and, after a full page while more
// may come, a row that loads the next page. Every row is built anew; after each refresh the view shows the
// first entry of the last page loaded. Placed in "RankListNew.ccbi" and owned by the screen's tree; it
// retains its table.

#include "Classes/Layers/Common/ListLayer.h"
#include "Classes/Layers/Rank/RankTableView.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class RankListLayer : public ListLayer {
 public:
  static constexpr const char* kLoaderName = "RankListLayer";
  static constexpr const char* kEntryLayout = "RankCellNew.ccbi";
  static constexpr const char* kPageLayout = "RankLoadBtnNew.ccbi";
  static constexpr const char* kOwnLayout = "RankCell.ccbi";
  static constexpr float kRowWidth = 560;
  static constexpr float kRowHeight = 114;
  static constexpr int kVisibleRows = 5;
  static constexpr int kLastEntry = 100;

  void loadUI() override;
  int setShowSize() const;
  // No entry has arrived: the list shows no row at all.
  bool isEmpty() const { return rows_ == 0; }
  void changeMessage();
  // Scrolls so that the entry of that index stands at the top of the view.
  void rankPoschange(int index);
  engine::TableViewCell* createNormalCell(int index);
  engine::TableViewCell* createheadCell(bool next);
  // The player's own entry in a row of its own; nothing shows it.
  engine::TableViewCell* createSellCell();

  RankTableView* getTableView() const { return tableView_.get(); }

  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  engine::Size rowSize() const override { return {kRowWidth, kRowHeight}; }

 private:
  engine::Ref<RankTableView> tableView_;
  int rows_ = 0;
  int ownKind_ = 1;
};

class RankListLayerLoader : public engine::LoaderOf<RankListLayer, engine::LayerLoader> {};

}  // namespace kz
