/*
 * Fills the event screen from the event model and serves the reward table it creates. loadUI
 * writes the labels, signs and player figures, then builds the table, which asks back through
 * numberOfCellsInTableView and tableCellAtIndex for its rows. The event itself is not kept here:
 * each of these steps looks it up afresh, so each has to cope with there being none.
 */
#include "Classes/Layers/Event/EventLayer.h"

#include <string>

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Common/ScreenCell.h"
#include "Classes/Layers/Common/ServerText.h"
#include "Classes/Layers/Event/RewardItemCell.h"
#include "Classes/Modles/EventModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {
// Null when the model or its event is absent, so callers test the result before reading a field.
EventProperty* event() {
  const auto* events = ModleFactory::shardModleFactory()->modle<EventModle>();
  return events ? events->getEvent() : nullptr;
}
}  // namespace

void EventLayer::bind(ScreenBindings& bindings) {
  bindings.member("mEventName", &mEventName)
      .member("mEventDesc", &mEventDesc)
      .member("mEventTime", &mEventTime)
      .member("mRewardContainer", &mRewardContainer)
      .member("mAvatar", &mAvatar)
      .member("mMyRank", &mMyRank)
      .member("mMyPoint", &mMyPoint)
      .member("mLevelWidget", &mLevelWidget)
      .member("mSignEventStart", &mSignEventStart)
      .member("mSignEventEnd", &mSignEventEnd)
      .button("buttonReturnCallBack", &EventLayer::buttonReturnCallBack);
}

// With no event the screen stays as the layout made it, and no table is built.
void EventLayer::loadUI() {
  const EventProperty* running = event();
  if (!running) return;
  setText(mEventName.get(), ServerText::lookUp(running->name));
  setText(mEventDesc.get(), ServerText::lookUp(running->desc));
  // An end time of 0 marks the event as over: the end sign replaces both the time and the start
  // sign. This test comes first, so it wins even when the start time is 0 too.
  if (running->endTime == 0) {
    setShown(mEventTime.get(), false);
    setShown(mSignEventStart.get(), false);
    setShown(mSignEventEnd.get(), true);
  } else if (running->startTime <= 0) {
    // The end sign is not touched in this case and keeps the visibility the layout gave it.
    setShown(mEventTime.get(), false);
    setShown(mSignEventStart.get(), false);
  } else {
    // Here just the text is written; the label and both signs keep the visibility they had.
    const std::string end = GameUtils::formatDate(running->endTime)->getValue();
    setText(mEventTime.get(),
            LocalizeSystem::sharedLocalizeSystem()->getString("UIEventGameEndTimeLabel", end));
    engine::log("EventLayer end time = %s", end.c_str());
  }
  setText(mMyPoint.get(), std::to_string(running->progress));
  if (const auto* user = ModleFactory::shardModleFactory()->modle<UserModle>()) {
    // The avatar and the badge are tested one by one, so a layout that lacks one still gets the
    // other.
    if (mAvatar)
      ResourceUtil::replaceCCSpriteKeepSize(mAvatar.get(), ResourceUtil::getAvatarPath(user->headId));
    if (mLevelWidget) mLevelWidget->setLevel(user->level);
  }
  createRewardList();
}

// The table takes the container's size, so without a container there is nothing to build.
void EventLayer::createRewardList() {
  if (!mRewardContainer) return;
  tableView_ = KZTableView::create(this, mRewardContainer->getContentSize());
  if (!tableView_) return;
  // The rows keep the table's own fill order.
  tableView_->setDirection(engine::ScrollViewDirection::kVertical);
  tableView_->setPosition({0, 0});
  tableView_->setDelegate(this);
  tableView_->setTouchEnabled(true);
  mRewardContainer->addChild(tableView_);
  // The reload comes after the direction and the delegate are set, because filling the table
  // depends on both.
  tableView_->reloadData();
}

unsigned EventLayer::numberOfCellsInTableView(engine::TableView*) {
  const EventProperty* running = event();
  return running && running->rewards ? static_cast<unsigned>(running->rewards->count()) : 0;
}

engine::TableViewCell* EventLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  auto* cell =
      ScreenCell::read<RewardItemCell, RewardItemCellLoader>(RewardItemCell::kLoaderName, kCellLayout, this);
  const EventProperty* running = event();
  // A row whose event or reward cannot be found goes back as the layout made it, with its state
  // still kNone.
  if (!cell || !running || !running->rewards || idx >= running->rewards->count()) return cell;
  const DictionaryUtil reward(dynamic_cast<engine::Dictionary*>(running->rewards->objectAtIndex(idx)));
  const int rewardId = reward.getInt("Id");
  const int condition = reward.getInt("Condition");
  // The row needs both ids to send its claim, and the reward id to know the answer as its own.
  cell->setIds(running->eventId, rewardId);
  cell->setRewardNumber(reward.getInt("Number"));
  cell->setCondition(
      LocalizeSystem::sharedLocalizeSystem()->getString("UIEventRewardGetConditionLabel", condition));
  // The claim is tested before the condition, so a reward already taken shows its mark even though
  // its condition is met as well.
  if (running->isGetedRewared(rewardId)) {
    cell->setState(RewardItemCell::kTaken);
  } else {
    cell->setState(running->canGetReward(condition) ? RewardItemCell::kTakeable : RewardItemCell::kNotMet);
  }
  cell->setRewardIcon(ResourceUtil::getRewardIconPath(reward.getInt("Type"), reward.getInt("Value")));
  return cell;
}

void EventLayer::buttonReturnCallBack(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("MainScene");
}

}  // namespace kz
