#pragma once
// The table of the ranking list: the engine's table view made without a container of its own, with its
// content size brought up to date from its source. Owned by the ranking list layer.

#include "Engine/Ui/TableView.h"

namespace kz {

class RankTableView : public engine::TableView {
 public:
  // Autoreleased; null when the view cannot be made.
  static RankTableView* create(engine::TableViewDataSource* source, engine::Size viewSize);
  void Todo() {}
};

}  // namespace kz
