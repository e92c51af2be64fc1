#pragma once
// The base of a screen layer that shows one list of rows of a single size: the screen layer, the source of
// its table's rows and the table's delegate that leaves touches, scrolls and zooms unanswered. A list
// supplies its row size, its row count and each row. Owned like any screen layer.

#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Ui/TableView.h"

namespace kz {

class ListLayer : public ScreenLayer, public engine::TableViewDataSource, public QuietTableDelegate {
 public:
  engine::Size cellSizeForTable(engine::TableView* /*table*/) override { return rowSize(); }

 protected:
  virtual engine::Size rowSize() const = 0;
};

}  // namespace kz
