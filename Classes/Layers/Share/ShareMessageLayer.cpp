/*
 * Runs a popup with two states. At first the service buttons and the return button work and the
 * panel is hidden; choosing a service through start shows the panel and swaps the enabled buttons,
 * and cancelling swaps them back. The share text is composed apart from this, by setType.
 * AnswerShare puts the popup on the running front layer, and both return and send take it off
 * again.
 */
#include "Classes/Layers/Share/ShareMessageLayer.h"

#include "Classes/Config/DataFactory.h"
#include "Classes/Config/DataTable.h"
#include "Classes/LaunchOptions.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"

namespace kz {

namespace {

// High enough to draw over siblings with a lower z order in the front layer.
constexpr int kPopupZOrder = 11000;

void enable(engine::ControlButton* button, bool on) {
  if (button) button->setEnabled(on);
}

}  // namespace

void ShareMessageLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &ShareMessageLayer::buttonReturnCallback)
      .button("buttonSinaCallback", &ShareMessageLayer::buttonSinaCallback)
      .button("buttonQQCallback", &ShareMessageLayer::buttonQQCallback)
      .button("buttonWeixinCallback", &ShareMessageLayer::buttonWeixinCallback)
      .button("buttonCancelCallBack", &ShareMessageLayer::buttonCancelCallBack)
      .button("buttonSendCallBack", &ShareMessageLayer::buttonSendCallBack);
}

void ShareMessageLayer::loadUI() {
  engine::Node* container = getChildByTag(kContainer);
  panel_ = childByTag(container, kPanel);
  serviceName_ = childByTag(panel_, kServiceName);
  panelExtra_ = childByTag(panel_, kPanelExtra);
  // The return button sits one level deeper than the service buttons: holder 204 in the container,
  // then button 301.
  return_ = childByTag<engine::ControlButton>(childByTag(container, kReturnHolder), kReturnButton);
  // The services have the tags 201 to 203, stored at the indexes 0 to 2.
  for (int i = 0; i < kServiceCount; ++i)
    services_[i] = childByTag<engine::ControlButton>(container, kFirstService + i);
  engine::Node* actions = childByTag(panel_, kActions);
  send_ = childByTag<engine::ControlButton>(actions, kSend);
  cancel_ = childByTag<engine::ControlButton>(actions, kCancel);
  // The list is built from the pointers' current values, so the lookups above have to be done
  // first.
  raiseControls({return_, services_[0], services_[1], services_[2], cancel_, send_});
  if (panel_) panel_->setVisible(false);
  enable(cancel_, false);
  enable(send_, false);
  engine::log("add children finish");
}

// Builds the text from the player's data and appends the share address to it. An unknown type
// returns an empty text, without the address.
std::string ShareMessageLayer::composeText(int type) {
  const UserModle& player = *ModleFactory::shardModleFactory()->modle<UserModle>();
  const LocalizeSystem& texts = *LocalizeSystem::sharedLocalizeSystem();
  std::string text;
  switch (type) {
    case kTowerFloor:
      // The text names the floor below the current one: a currentFloor of 8 gives 7.
      text = texts.getString("WeiboTips1", player.name, player.currentFloor - 1);
      break;
    case kWinStreak:
      text = texts.getString("WeiboTips2", player.name, player.pvpWinStreak);
      break;
    case kPlain:
      text = texts.getString("WeiboTips3", player.name);
      break;
    default:
      return "";
  }
  return text + LaunchOptions::shared().shareAddress();
}

void ShareMessageLayer::setType(int type) {
  type_ = type;
  if (textField_) textField_->setString(composeText(type));
}

std::string ShareMessageLayer::getMessage() const { return textField_ ? textField_->getString() : ""; }

void ShareMessageLayer::AnswerShare() {
  // A node can have just one parent, so a second call while the popup is shown does nothing.
  if (getParent()) return;
  if (engine::Node* front = runningFrontLayer()) front->addChild(this, kPopupZOrder);
}

// Switches between the two states: true enables return and the services, false enables cancel and
// send. The two groups are never enabled together.
void ShareMessageLayer::enableChoice(bool on) {
  enable(return_, on);
  for (engine::ControlButton* button : services_) enable(button, on);
  enable(cancel_, !on);
  enable(send_, !on);
}

void ShareMessageLayer::start(int service) {
  // This service leaves before anything changes: the choice stays open and service_ keeps its
  // earlier value.
  if (service == kWeixin) return;
  if (panel_) panel_->setVisible(true);
  enableChoice(false);
  service_ = service;
  // Just kSina and kQQ get this far, so whatever is not kSina is named "Tencent".
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(serviceName_))
    label->setString(
        LocalizeSystem::sharedLocalizeSystem()->getString(service == kSina ? "Sina" : "Tencent"));
}

void ShareMessageLayer::buttonSinaCallback(engine::Object*) { start(kSina); }
void ShareMessageLayer::buttonQQCallback(engine::Object*) { start(kQQ); }
void ShareMessageLayer::buttonWeixinCallback(engine::Object*) { start(kWeixin); }

void ShareMessageLayer::buttonCancelCallBack(engine::Object*) {
  // service_ is kept, so getService still returns the last choice after cancelling.
  if (panel_) panel_->setVisible(false);
  enableChoice(true);
}

void ShareMessageLayer::buttonReturnCallback(engine::Object*) {
  // Removal may drop the parent's reference, which can be the last one. The local reference keeps
  // the layer alive until this method ends.
  const engine::Ref<ShareMessageLayer> keep(this);
  removeFromParentAndCleanup(true);
}

void ShareMessageLayer::buttonSendCallBack(engine::Object* sender) {
  // The message field is read when the layout has one; without it there is nothing to send.
  getMessage();
  // Closing may destroy the layer, so this call comes last and no member may be used after it.
  buttonReturnCallback(sender);
}

}  // namespace kz
