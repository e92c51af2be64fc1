/*
 * Builds a table with one row per reward and rebuilds it whenever the rewards change. The array
 * held here answers both the row count and each row's content, so it is stored before the table is
 * made.
 */
#include "Classes/Layers/Mail/MailContentListLayer.h"

#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Layers/Mail/MailContentViewCell.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

void MailContentListLayer::loadUI() { setTouchPriority(kPopupButtonPriority); }

void MailContentListLayer::setRewards(engine::Array* rewards) {
  rewards_ = rewards;
  createTable();
}

void MailContentListLayer::createTable() {
  // The old table leaves the tree first, otherwise it would stay there beside the new one.
  if (tableView_) tableView_->removeFromParent();
  tableView_ = ListSource::createTableView(this, this, this);
  if (!tableView_) return;
  tableView_->setPosition({0, 0});
  tableView_->setTouchPriority(kPopupButtonPriority);
}

unsigned MailContentListLayer::numberOfCellsInTableView(engine::TableView*) {
  return rewards_ ? static_cast<unsigned>(rewards_->count()) : 0;
}

engine::TableViewCell* MailContentListLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  auto* cell = ScreenCell::read<MailContentViewCell, MailContentViewCellLoader>(
      MailContentViewCell::kLoaderName, kCellLayout, this);
  // An entry that is no dictionary reaches the cell as null, and that row stays as the layout made
  // it.
  if (cell && rewards_ && idx < rewards_->count())
    cell->updateContent(dynamic_cast<engine::Dictionary*>(rewards_->objectAtIndex(idx)));
  return cell;
}

}  // namespace kz
