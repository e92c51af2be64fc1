/*
 * Turns the mail model into table rows, mails first and a load-more row after them while the list
 * is incomplete. The row count is worked out once per refresh and kept in rows_, which both the
 * count and the cell callback use. It must therefore be set before the table is created or
 * reloaded.
 */
#include "Classes/Layers/Mail/MailListLayer.h"

#include <algorithm>

#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Layers/Mail/MailLayer.h"
#include "Classes/Layers/Mail/MailViewCell.h"
#include "Classes/Layers/Mail/MailbuttonCell.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/ModleFactory.h"

namespace kz {

namespace {
const MailModle* mails() { return ModleFactory::shardModleFactory()->modle<MailModle>(); }
// No model counts as no mails, which still yields one load-more row.
int mailsHeld() { return mails() ? static_cast<int>(mails()->getMailSize()) : 0; }
}  // namespace

void MailListLayer::loadUI() {
  rows_ = ShowMailSize();
  tableView_ = ListSource::createTableView(this, this, this);
  if (tableView_) tableView_->setPosition({0, 0});
}

int MailListLayer::ShowMailSize() const {
  const int shown = std::min(mailsHeld(), MailLayer::kShownMails);
  const bool complete = mails() && mails()->isAllLoaded();
  // With 8 mails and more to come there are 9 rows, index 8 loading more; with 8 and all loaded, 8
  // rows.
  return complete ? shown : shown + 1;
}

void MailListLayer::changeMessage() {
  rows_ = ShowMailSize();
  if (tableView_) tableView_->reloadData();
}

unsigned MailListLayer::numberOfCellsInTableView(engine::TableView*) { return static_cast<unsigned>(rows_); }

engine::TableViewCell* MailListLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  const int index = static_cast<int>(idx);
  // With more than 20 mails held and the list still open, the last row is a mail as well.
  if (index < mailsHeld() || rows_ == mailsHeld()) return createNormalCell(index);
  return createheadCell();
}

engine::TableViewCell* MailListLayer::createNormalCell(int index) {
  auto* cell =
      ScreenCell::read<MailViewCell, MailViewCellLoader>(MailViewCell::kLoaderName, kMailCellLayout, this);
  // The model is read again here, so an index it no longer covers gives an unfilled row.
  if (cell && index < mailsHeld()) cell->change(index);
  return cell;
}

engine::TableViewCell* MailListLayer::createheadCell() {
  return ScreenCell::read<MailbuttonCell, MailbuttonCellLoader>(MailbuttonCell::kLoaderName, kMoreCellLayout,
                                                                this);
}

}  // namespace kz
