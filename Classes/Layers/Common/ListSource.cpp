/*
 * Builds a vertical list table sized to its container and returns it loaded, or null when there is
 * no container or no table.
 */
#include "Classes/Layers/Common/ListSource.h"

namespace kz {

KZTableView* ListSource::createTableView(engine::Node* container, engine::TableViewDataSource* source,
                                         engine::TableViewDelegate* delegate, Fill fill) {
  if (!container) return nullptr;
  KZTableView* table = KZTableView::create(source, container->getContentSize());
  if (!table) return nullptr;
  table->setDirection(engine::ScrollViewDirection::kVertical);
  if (fill == Fill::kTopDown) table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  table->setDelegate(delegate);
  container->addChild(table);
  // Rows load last, once direction, order, delegate and parent are set.
  table->reloadData();
  return table;
}

}  // namespace kz
