/*
 * Fills the popup from the invite data when the layout is loaded: the code first, then up to two
 * icon and label pairs. Closing just removes the layer, as nothing here changes the data.
 */
#include "Classes/Layers/Invite/InviteInfoLayer.h"

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Modles/InviteModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

void InviteInfoLayer::bind(ScreenBindings& bindings) {
  bindings.member("mRewardIcon1", &mRewardIcon1)
      .member("mRewardIcon2", &mRewardIcon2)
      .member("mRewardLabel1", &mRewardLabel1)
      .member("mRewardLabel2", &mRewardLabel2)
      .member("mMyInviteCode", &mMyInviteCode)
      .button("buttonCloseCallBack", &InviteInfoLayer::buttonCloseCallback);
}

void InviteInfoLayer::onEnter() {
  ScreenLayer::onEnter();
  playOpening(this);
}

void InviteInfoLayer::loadUI() {
  raiseControls({childByTag(getChildByTag(kPanel), kCloseControl)});
  const auto* invites = ModleFactory::shardModleFactory()->modle<InviteModle>();
  if (!invites) return;
  setText(mMyInviteCode.get(), invites->getInviteCode());
  engine::Array* rewards = invites->getMyRewardData();
  // With one reward, pair 0 is filled and pair 1 hidden. With none, pair 0 is hidden and the loop
  // breaks before touching pair 1. Rewards past the second are not shown.
  for (int index = 0; index < 2; ++index) {
    const bool held = rewards && static_cast<int>(rewards->count()) > index;
    // Without a first reward the second pair keeps the layout's look.
    if (!held && index == 1 && (!rewards || rewards->count() == 0)) break;
    setShown(getRewardIcon(index), held);
    setShown(getRewardLabel(index), held);
    if (!held) continue;
    // A reward is a dictionary: "Type" and "Value" together choose the picture, and "Number" is
    // the amount, so 5 reads "x5".
    const DictionaryUtil reward(dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(index)));
    if (engine::Sprite* icon = getRewardIcon(index)) {
      // The new picture takes the size of the old one, so the layout's spacing holds whatever the
      // reward.
      ResourceUtil::replaceCCSpriteKeepSize(
          icon, ResourceUtil::getRewardIconPath(reward.getInt("Type"), reward.getInt("Value")));
    }
    setText(getRewardLabel(index), "x" + std::to_string(reward.getInt("Number")));
  }
}

void InviteInfoLayer::buttonCloseCallback(engine::Object*) { removeFromParentAndCleanup(true); }

}  // namespace kz
