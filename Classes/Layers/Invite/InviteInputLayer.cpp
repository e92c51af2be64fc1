/*
 * Takes a code from the player, sends it and reacts to the answer. The edit box is built only
 * after the opening animation, from the layout's placeholder and label. Sending sets waiting_,
 * which blocks the three buttons until onGetReward clears it, hides the spinner, shows any rewards
 * and removes the popup.
 */
#include "Classes/Layers/Invite/InviteInputLayer.h"

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Common/Popup.h"
#include "Classes/Layers/Invite/InviteInfoLayer.h"
#include "Classes/Layers/Invite/InviteRewardLayer.h"
#include "Classes/Network/InviteRequest.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Log.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// A popup with a backdrop over the running scene's front layer.
template <typename Loader>
engine::Node* showOverScene(const char* loaderName, const char* file) {
  // The spec gets a plain pointer, so this reference keeps the loader alive until Popup::show
  // returns.
  const auto loader = engine::Ref<Loader>::adopt(new Loader());
  PopupSpec spec;
  spec.loaderName = loaderName;
  spec.loader = loader.get();
  spec.file = file;
  spec.backdrop = true;
  spec.zOrder = Popup::kFrontZOrder;
  return Popup::show(spec);
}

// The field's nine-part background keeps this much of each edge of its picture.
constexpr float kFieldEdge = 20;
}  // namespace

void InviteInputLayer::bind(ScreenBindings& bindings) {
  bindings.member("mInviteCode", &mInviteCode)
      .button("buttonCloseCallBack", &InviteInputLayer::buttonCloseCallback)
      .button("buttonMyCodeCallBack", &InviteInputLayer::buttonMyInviteCodeCallback)
      .button("buttonGetRewardCallBack", &InviteInputLayer::buttonGetRewardCallback);
}

void InviteInputLayer::loadUI() {
  engine::Node* panel = getChildByTag(kPanel);
  // Tags 14 to 16, both ends included, are the controls to raise.
  for (int tag = kFirstControl; tag <= kLastControl; ++tag) raiseControls({childByTag(panel, tag)});
}

void InviteInputLayer::onEnter() {
  ScreenLayer::onEnter();
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgInviteCodeRewards, nullptr,
                                                       &InviteInputLayer::onGetReward, this);
  // The field comes when the opening bounce ends, or at once without one.
  engine::AnimationManager* manager = playOpening(this);
  if (manager) {
    manager->setAnimationCompletedCallback(this, &InviteInputLayer::animationComplete);
  } else {
    animationComplete();
  }
}

void InviteInputLayer::onExit() {
  // Clears the callback set in onEnter, so an opening animation that ends after the popup has left
  // can't call into it.
  if (auto* manager = dynamic_cast<engine::AnimationManager*>(getUserObject()))
    manager->setAnimationCompletedCallback(nullptr, nullptr);
  ScreenLayer::onExit();
}

void InviteInputLayer::animationComplete() {
  engine::Node* panel = getChildByTag(kPanel);
  engine::Node* place = childByTag(panel, kFieldPlace);
  // Guards against a second field when the callback runs again, for instance after the popup is
  // entered anew. Without the placeholder node there is no size or position to copy, so no field
  // is made.
  if (codeBox_ || !place) return;
  engine::Size size = place->getContentSize();
  size.width -= kFieldInset;
  auto* background =
      engine::Scale9Sprite::create(kFieldPicture, {kFieldEdge, kFieldEdge, kFieldEdge, kFieldEdge});
  codeBox_ = engine::EditBox::create(size, background);
  if (!codeBox_) return;
  codeBox_->setAnchorPoint(place->getAnchorPoint());
  codeBox_->setPosition(place->getPosition());
  // The label serves as a template: its font and colour go to both the typed text and the
  // placeholder, and its string becomes the placeholder. It must be read before it is taken off
  // the panel below.
  if (mInviteCode) {
    codeBox_->setFont(mInviteCode->getFontName(),
                      static_cast<float>(static_cast<int>(mInviteCode->getFontSize())));
    codeBox_->setFontColor(mInviteCode->getColor());
    codeBox_->setPlaceHolder(mInviteCode->getString());
    codeBox_->setPlaceholderFont(mInviteCode->getFontName(), mInviteCode->getFontSize());
    codeBox_->setPlaceholderFontColor(mInviteCode->getColor());
  }
  codeBox_->setTouchPriority(kPopupButtonPriority);
  panel->addChild(codeBox_);
  if (mInviteCode) mInviteCode->removeFromParent();
}

void InviteInputLayer::buttonCloseCallback(engine::Object*) {
  if (waiting_) return;
  removeFromParentAndCleanup(true);
}

void InviteInputLayer::buttonMyInviteCodeCallback(engine::Object*) {
  if (waiting_) return;
  // Removal may drop the last outside reference to this popup; this one keeps it alive until the
  // method returns.
  const engine::Ref<InviteInputLayer> keep(this);
  showOverScene<InviteInfoLayerLoader>(InviteInfoLayer::kLoaderName, InviteInfoLayer::kLayout);
  removeFromParentAndCleanup(true);
}

void InviteInputLayer::buttonGetRewardCallback(engine::Object*) {
  if (waiting_) return;
  // Before the field exists the code is empty.
  const std::string code = codeBox_ ? codeBox_->getText() : std::string();
  if (code.empty()) return;
  engine::log("hello %s", "buttonGetRewardCallback");
  // Set before the request goes out, so a second tap can't send the code again and the answer
  // always finds the flag already set.
  waiting_ = true;
  LoadingWidget::showLoadingWidget();
  InviteRequest::getInstance()->sendInviteCode(code);
}

void InviteInputLayer::onGetReward(CCMessage* message) {
  engine::log("onGetReward");
  // Held because the removal at the end could otherwise destroy the popup while its own handler is
  // running.
  const engine::Ref<InviteInputLayer> keep(this);
  waiting_ = false;
  LoadingWidget::hideLoadingWidget();
  // A null message, or data that isn't an array, counts as no rewards: the reward popup is skipped
  // and this one still closes.
  if (auto* rewards = message ? dynamic_cast<engine::Array*>(message->getData()) : nullptr) {
    auto* popup = dynamic_cast<InviteRewardLayer*>(
        showOverScene<InviteRewardLayerLoader>(InviteRewardLayer::kLoaderName, InviteRewardLayer::kLayout));
    // Comes after the popup is shown, since the strip can be built only once the layout has bound
    // its container.
    if (popup) popup->setRewards(rewards);
  }
  removeFromParentAndCleanup(true);
}

}  // namespace kz
