/*
 * Shows a list of rewards in a horizontal table and hands the list to the player record on
 * dismissal. The opener calls setRewards after the layout is loaded; that stores the list and
 * rebuilds the table, which then asks this layer for its cell count and cells. Both buttons end in
 * dismiss, the one place where the rewards are applied.
 */
#include "Classes/Layers/Invite/InviteRewardLayer.h"

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Common/ScreenCell.h"
#include "Classes/Layers/Invite/InviteRewardItemCell.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

bool InviteRewardLayer::init() {
  // Starts with an empty list, so the popup has a valid array even if it is dismissed before
  // setRewards is called.
  rewards_ = engine::Array::create();
  return ListLayer::init();
}

void InviteRewardLayer::bind(ScreenBindings& bindings) {
  bindings.member("mRewardContainer", &mRewardContainer)
      .button("buttonCloseCallBack", &InviteRewardLayer::buttonCloseCallback)
      .button("buttonSureCallBack", &InviteRewardLayer::buttonSureCallback);
}

void InviteRewardLayer::onEnter() {
  ScreenLayer::onEnter();
  playOpening(this);
}

void InviteRewardLayer::loadUI() {
  engine::Node* panel = getChildByTag(kPanel);
  for (int tag = kFirstControl; tag <= kLastControl; ++tag) raiseControls({childByTag(panel, tag)});
}

void InviteRewardLayer::setRewards(engine::Array* rewards) {
  // Null becomes an empty array, which gives a strip without cells.
  rewards_ = rewards ? rewards : engine::Array::create();
  createRewardList();
}

void InviteRewardLayer::createRewardList() {
  if (!mRewardContainer) return;
  // A repeated call takes the old table off first, or two strips would lie on top of each other in
  // the container.
  if (tableView_) tableView_->removeFromParent();
  tableView_ = KZTableView::create(this, mRewardContainer->getContentSize());
  if (!tableView_) return;
  tableView_->setDirection(engine::ScrollViewDirection::kHorizontal);
  tableView_->setPosition({0, 0});
  tableView_->setDelegate(this);
  tableView_->setTouchPriority(kPopupButtonPriority);
  mRewardContainer->addChild(tableView_);
  // Runs last, when the direction, delegate and parent are in place.
  tableView_->reloadData();
}

unsigned InviteRewardLayer::numberOfCellsInTableView(engine::TableView*) {
  return rewards_ ? static_cast<unsigned>(rewards_->count()) : 0;
}

engine::TableViewCell* InviteRewardLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  auto* cell = ScreenCell::read<InviteRewardItemCell, InviteRewardItemCellLoader>(
      InviteRewardItemCell::kLoaderName, kCellLayout, this);
  // An index past the end, or a missing list, gives the cell back as the layout made it: with
  // three rewards, idx 3 is left unfilled.
  if (!cell || !rewards_ || idx >= rewards_->count()) return cell;
  const DictionaryUtil reward(dynamic_cast<engine::Dictionary*>(rewards_->objectAtIndex(idx)));
  cell->setRewardNumber(reward.getInt("Number"));
  cell->setRewardIcon(ResourceUtil::getRewardIconPath(reward.getInt("Type"), reward.getInt("Value")));
  return cell;
}

void InviteRewardLayer::dismiss() {
  // Keeps the layer, and with it rewards_, alive through the removal below.
  const engine::Ref<InviteRewardLayer> keep(this);
  // The rewards are passed on before the layer goes; without a user record they are skipped and
  // the popup still closes.
  if (auto* user = ModleFactory::shardModleFactory()->modle<UserModle>()) user->parseRewards(rewards_.get());
  removeFromParentAndCleanup(true);
}

void InviteRewardLayer::buttonCloseCallback(engine::Object*) { dismiss(); }

void InviteRewardLayer::buttonSureCallback(engine::Object*) { dismiss(); }

}  // namespace kz
