/*
 * Creates the table and connects it to its source.
 */
#include "Classes/Layers/Rank/RankTableView.h"

#include "Engine/Render/CreateWith.h"

namespace kz {

RankTableView* RankTableView::create(engine::TableViewDataSource* source, engine::Size viewSize) {
  RankTableView* table = engine::createWith<RankTableView>(
      [&](RankTableView& made) { return made.initWithViewSize(viewSize, nullptr); });
  if (!table) return nullptr;
  table->setDataSource(source);
  // The size is computed from what the source reports, so the source must be set first.
  table->_updateContentSize();
  return table;
}

}  // namespace kz
