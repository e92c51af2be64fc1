#pragma once
// The one way a screen puts a list on its layout and fills its rows: a game table view the size of the
// container node, vertical, filled top-down unless the screen keeps the default order, the screen as its
// data source and delegate, added to the container and loaded; and a row's cell taken from the table's
// recycled cells, or else read from the row's cell layout through the cell's loader. All static.

#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Core/Object.h"
#include "Engine/Ui/TableView.h"
#include "Engine/Ui/TableViewCell.h"

namespace kz {

class ListSource {
 public:
  ListSource() = delete;

  enum class Fill { kTopDown, kDefault };

  // The table inside the container (null container: nothing made). The screen is source and delegate.
  static KZTableView* createTableView(engine::Node* container, engine::TableViewDataSource* source,
                                      engine::TableViewDelegate* delegate, Fill fill = Fill::kTopDown);

  // A recycled cell of the table, or a new one of class Cell read from the cell layout ("ccb/UI/" + file,
  // translated) under the loader name; null when the file gives no cell of that class.
  template <typename Cell, typename Loader>
  static Cell* cellFor(KZTableView* table, const char* loaderName, const char* file) {
    if (auto* cached = dynamic_cast<Cell*>(table ? table->getCachedCell() : nullptr)) return cached;
    auto loader = engine::Ref<Loader>::adopt(new Loader());
    return dynamic_cast<Cell*>(AnimationHelper::getCCBINode(loaderName, file, loader.get(), nullptr));
  }
  // A new cell of class Cell for every row, for lists that build each row anew; the owner is the screen.
  template <typename Cell, typename Loader>
  static Cell* newCell(const char* loaderName, const char* file, engine::Object* owner) {
    auto loader = engine::Ref<Loader>::adopt(new Loader());
    return dynamic_cast<Cell*>(AnimationHelper::getCCBINode(loaderName, file, loader.get(), owner));
  }
};

// The delegate side of a list whose rows react to their own buttons only: touching, scrolling and zooming
// the table do nothing.
class QuietTableDelegate : public engine::TableViewDelegate {
 public:
  void tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
  void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}
};

}  // namespace kz
