/*
 * Shows one reward row and carries its claim. The table fills the row through the setters; a press
 * of the button sends the ids stored by setIds, and the answer comes over the message bus to
 * onGetEventReward, which moves the row to taken. Button, sign and cover change together in
 * setState, so a new state belongs there.
 */
#include "Classes/Layers/Event/RewardItemCell.h"

#include <string>

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Common/ServerText.h"
#include "Classes/Network/EventRequest.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

void RewardItemCell::bind(ScreenBindings& bindings) {
  bindings.member("mCondition", &mCondition)
      .member("mRewardNumber", &mRewardNumber)
      .member("mRewardIcon", &mRewardIcon)
      .member("mGetRewardBtn", &mGetRewardBtn)
      .member("mGetedSign", &mGetedSign)
      .member("mCover", &mCover)
      .button("buttonGetRewardCallback", &RewardItemCell::buttonGetRewardCallback);
}

// Paired with onExit, which takes the row off the bus again, so messages reach it just while it is
// on screen.
void RewardItemCell::onEnter() {
  ScreenCell::onEnter();
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgEventRewardResult, nullptr,
                                                       &RewardItemCell::onGetEventReward, this);
}

void RewardItemCell::onExit() {
  CCMessageManager::defaultManager()->removeReceiver(this);
  ScreenCell::onExit();
}

void RewardItemCell::setState(int state) {
  // A new row is kNone, which equals none of the three visible states, so the first real state is
  // always applied.
  if (state == state_) return;
  switch (state) {
    case kTakeable:
      setShown(mGetRewardBtn.get(), true);
      setEnabled(mGetRewardBtn.get(), true);
      setShown(mGetedSign.get(), false);
      setShown(mCover.get(), false);
      break;
    case kTaken:
      // The hidden button keeps its old enabled flag; the two states that show it set the flag
      // themselves.
      setShown(mGetRewardBtn.get(), false);
      setShown(mGetedSign.get(), true);
      setShown(mCover.get(), true);
      break;
    case kNotMet:
      setShown(mGetRewardBtn.get(), true);
      setEnabled(mGetRewardBtn.get(), false);
      setShown(mGetedSign.get(), false);
      setShown(mCover.get(), false);
      break;
    default:
      // Any other value leaves the nodes alone but is still stored below.
      break;
  }
  state_ = state;
}

void RewardItemCell::setCondition(const std::string& text) {
  setText(mCondition.get(), ServerText::lookUp(text));
}

void RewardItemCell::setRewardNumber(int number) { setText(mRewardNumber.get(), std::to_string(number)); }

void RewardItemCell::setRewardIcon(const char* file) {
  if (mRewardIcon) ResourceUtil::replaceCCSpriteKeepSize(mRewardIcon.get(), file);
}

void RewardItemCell::onGetEventReward(CCMessage* message) {
  auto* claimed = message ? dynamic_cast<engine::Integer*>(message->getData()) : nullptr;
  // Each row on screen hears of each claim. If the message carries 5, the row with reward id 5
  // goes on and the row with id 4 stops here.
  if (!claimed || claimed->getValue() != rewardId_) return;
  claiming_ = false;
  setState(kTaken);
}

void RewardItemCell::buttonGetRewardCallback(engine::Object*) {
  // A second press before the answer would claim again, and the server's refusal of it would show as an
  // error. A refusal leaves the row as it was: the server would refuse a second claim all the same.
  if (claiming_) return;
  // Set before sending, so that an answer arriving during the call would find the flag up and
  // clear it for good.
  claiming_ = true;
  EventRequest::sharedEventRequest()->sendGetEventReward(eventId_, rewardId_);
}

}  // namespace kz
