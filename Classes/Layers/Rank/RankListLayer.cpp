/*
 * Fills a vertical table from the rank model. The row count is cached in rows_: setShowSize
 * computes it, the table reads it through numberOfCellsInTableView, and rankPoschange derives the
 * scroll offset from it. So rows_ has to be renewed before each reload, which loadUI does at the
 * start and changeMessage does on a refresh.
 */
#include "Classes/Layers/Rank/RankListLayer.h"

#include <algorithm>

#include "Classes/Layers/Common/ScreenCell.h"
#include "Classes/Layers/Rank/ButtonViewCell.h"
#include "Classes/Layers/Rank/RankViewCell.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/ModleFactory.h"

namespace kz {

namespace {
const FriendAndRankModle* ranks() { return ModleFactory::shardModleFactory()->modle<FriendAndRankModle>(); }
int shownEntries() { return ranks() ? static_cast<int>(ranks()->getShown().size()) : 0; }
}  // namespace

void RankListLayer::loadUI() {
  tableView_ = RankTableView::create(this, getContentSize());
  if (!tableView_) return;
  tableView_->setDirection(engine::ScrollViewDirection::kVertical);
  tableView_->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  tableView_->setPosition({0, 0});
  tableView_->setDelegate(this);
  addChild(tableView_);
  rows_ = setShowSize();
  tableView_->reloadData();
}

int RankListLayer::setShowSize() const {
  const int n = shownEntries();
  // Zero also stands for a missing model, so ranks() is not null below. Without this return, 0 %
  // kPageSize would pass for a full page and add a loading row to an empty list.
  if (n == 0) return 0;
  // At 100 entries the list is complete: it gets 100 rows, not 101.
  const bool more = n % FriendAndRankModle::kPageSize == 0 && n != kLastEntry && !ranks()->isinend();
  return more ? n + 1 : n;
}

void RankListLayer::changeMessage() {
  rows_ = setShowSize();
  if (!tableView_) return;
  tableView_->reloadData();
  if (ranks())
    rankPoschange(ranks()->getNeedEndPage() * FriendAndRankModle::kPageSize - FriendAndRankModle::kPageSize);
}

void RankListLayer::rankPoschange(int index) {
  if (!tableView_) return;
  // The offset is the container's y, negative at the top of a long list. With 21 rows, index 0
  // gives (5 - 21) * 114 = -1824 and index 10 gives -684.
  const float y = static_cast<float>((kVisibleRows - rows_) * kRowHeight + index * kRowHeight);
  const float lowest = tableView_->minContainerOffset().y;
  const float highest = tableView_->maxContainerOffset().y;
  // std::clamp requires ordered bounds; std::min keeps them so when the content is shorter than
  // the view.
  tableView_->setContentOffset({0, std::clamp(y, std::min(lowest, highest), highest)}, false);
}

unsigned RankListLayer::numberOfCellsInTableView(engine::TableView*) { return static_cast<unsigned>(rows_); }

engine::TableViewCell* RankListLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  const int index = static_cast<int>(idx);
  // The extra row that setShowSize may add has an index equal to the number of entries, so it
  // becomes the loading row.
  return index < shownEntries() ? createNormalCell(index) : createheadCell(true);
}

engine::TableViewCell* RankListLayer::createNormalCell(int index) {
  auto* cell =
      ScreenCell::read<RankViewCell, RankViewCellLoader>(RankViewCell::kLoaderName, kEntryLayout, this);
  if (cell) cell->change(index, ranks() ? ranks()->rankType : kRankTypeFightStrength);
  return cell;
}

engine::TableViewCell* RankListLayer::createheadCell(bool next) {
  auto* cell =
      ScreenCell::read<ButtonViewCell, ButtonViewCellLoader>(ButtonViewCell::kLoaderName, kPageLayout, this);
  if (cell) cell->setNext(next);
  return cell;
}

engine::TableViewCell* RankListLayer::createSellCell() {
  auto* cell =
      ScreenCell::read<RankViewCell, RankViewCellLoader>(RankViewCell::kLoaderName, kOwnLayout, this);
  if (cell) {
    cell->setPosition({0, 0});
    cell->changeBySelf(ownKind_);
  }
  return cell;
}

}  // namespace kz
