/*
 * Shows an array of rewards as a table: new rewards are stored together with the current login
 * count, then a new table is built, which asks this layer for its row size, row count and cells.
 */
#include "Classes/Layers/Battle/RewardListLayer.h"

#include "Classes/Layers/Battle/RewardTableViewCell.h"
#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

void RewardListLayer::setRewards(engine::Array* rewards) {
  rewards_ = rewards;
  loginCount_ = ModleFactory::shardModleFactory()->modle<UserModle>()->loginCount;
  createTable();
}

void RewardListLayer::createTable() {
  // Filling the list again replaces the table, so the old one leaves its parent before its
  // reference is overwritten.
  if (tableView_) tableView_->removeFromParent();
  setTableView(ListSource::createTableView(this, this, this));
}

engine::Size RewardListLayer::cellSizeForTable(engine::TableView*) { return {kRowWidth, kRowHeight}; }

unsigned RewardListLayer::numberOfCellsInTableView(engine::TableView*) {
  return rewards_ ? static_cast<unsigned>(rewards_->count()) : 0;
}

engine::TableViewCell* RewardListLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  auto* cell = ListSource::cellFor<RewardTableViewCell, RewardTableViewCellLoader>(
      tableView_.get(), RewardTableViewCell::kLoaderName, kCellLayout);
  if (!cell) return nullptr;
  // An entry that is no dictionary arrives as null and leaves the cell's content unchanged.
  if (rewards_ && idx < rewards_->count())
    cell->updateContent(dynamic_cast<engine::Dictionary*>(rewards_->objectAtIndex(idx)));
  return cell;
}

}  // namespace kz
