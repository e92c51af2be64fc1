#pragma once
// The base of a screen layer that shows one list of rows of a single size: the screen layer, the source of
// its table's rows and the table's delegate, with the delegate's calls that the lobby's lists leave
// unanswered. A list supplies its row size, its row count and each row. Owned like any screen layer.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Ui/TableView.h"

namespace kz {

class ListLayer : public ScreenLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  engine::Size cellSizeForTable(engine::TableView* /*table*/) override { return rowSize(); }
  void tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
  void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

 protected:
  virtual engine::Size rowSize() const = 0;
};

}  // namespace kz
