#pragma once
// One reward step of the event screen ("RankList_RC_Cell.ccbi"): its condition, the reward's icon and
// amount, and the take button, the button greyed while the condition is not met, or the taken mark under
// a veil. While on screen it listens for claimed rewards (bus 145) and turns taken when the claim is its
// own. Owned by the event table; it retains the members it binds.

#include "Classes/Layers/Common/ScreenCell.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Render/LabelBMFont.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"

class CCMessage;

namespace kz {

class RewardItemCell : public ScreenCell {
 public:
  static constexpr const char* kLoaderName = "RewardItemCell";

  enum RewardState : int { kNone = 0, kTakeable = 1, kTaken = 2, kNotMet = 3 };

  void onEnter() override;
  void onExit() override;

  void setIds(int eventId, int rewardId) {
    eventId_ = eventId;
    rewardId_ = rewardId;
  }
  // Shows the state; an unchanged state changes nothing.
  void setState(int state);
  // The condition's text as it is given (a key of the string table gives its text).
  void setCondition(const std::string& text);
  void setRewardNumber(int number);
  void setRewardIcon(const char* file);
  // Bus 145: the id of a claimed reward.
  void onGetEventReward(CCMessage* message);
  void buttonGetRewardCallback(engine::Object* sender);

  int getState() const { return state_; }
  int getRewardId() const { return rewardId_; }
  engine::ControlButton* getButton() const { return mGetRewardBtn.get(); }
  engine::Sprite* getTakenSign() const { return mGetedSign.get(); }
  engine::Scale9Sprite* getCover() const { return mCover.get(); }
  engine::LabelTTF* getConditionLabel() const { return mCondition.get(); }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Ref<engine::LabelTTF> mCondition;
  engine::Ref<engine::LabelBMFont> mRewardNumber;
  engine::Ref<engine::Sprite> mRewardIcon;
  engine::Ref<engine::ControlButton> mGetRewardBtn;
  engine::Ref<engine::Sprite> mGetedSign;
  engine::Ref<engine::Scale9Sprite> mCover;
  int state_ = kNone;
  int rewardId_ = 0;
  // This row's claim is out: its button waits for the answer.
  bool claiming_ = false;
  int eventId_ = 0;
};

class RewardItemCellLoader : public engine::LoaderOf<RewardItemCell, engine::TableViewCellLoader> {};

}  // namespace kz
