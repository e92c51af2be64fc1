/*
 * Keeps the badge, the count and the table in step with the mail model, which holds the data. Bus
 * messages land in two handlers that redraw from the model instead of reading mails out of the
 * message. Requests for further mails go through askForMoreMails, whose flag listAsked_ falls
 * again when the list reply arrives. On exit the model is emptied.
 */
#include "Classes/Layers/Mail/MailLayer.h"

#include <algorithm>
#include <string>

#include "Classes/Layers/Mail/MailListLayer.h"
#include "Classes/Layers/Mail/MailScene.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
MailModle* mails() { return ModleFactory::shardModleFactory()->modle<MailModle>(); }
}  // namespace

MailLayer* MailLayer::running() {
  auto* scene = dynamic_cast<MailScene*>(engine::Director::getInstance()->getRunningScene());
  // Finds the layer by the tag MailScene::loadLayer gave it; under another running scene the
  // result is null.
  return scene ? dynamic_cast<MailLayer*>(scene->getBackgroundLayer()->getChildByTag(MailScene::kLayerTag))
               : nullptr;
}

void MailLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &MailLayer::buttonReturnCallBack);
}

bool MailLayer::registerMessages() {
  CCMessageManager* bus = CCMessageManager::defaultManager();
  // These three share a handler because each only calls for a redraw; the attachment answer is
  // apart since its result code must be read.
  for (unsigned type : {kMsgMailListReady, kMsgNewMail, kMsgMailDeleted})
    bus->registerReceiver(this, type, nullptr, &MailLayer::onGetMailList, this);
  bus->registerReceiver(this, kMsgMailAttachmentsResult, nullptr, &MailLayer::onGetMailAtts, this);
  return true;
}

void MailLayer::loadUI() {
  engine::Node* frame = getChildByTag(kFrame);
  badge_ = childByTag(frame, kBadge);
  badgeLabel_ = childByTag<engine::LabelProtocol>(badge_, kBadgeLabel);
  list_ = childByTag<MailListLayer>(frame, kList);
  countLabel_ = childByTag<engine::LabelProtocol>(frame, kCountLabel);
  // Runs last, as it needs the badge nodes found above.
  changeNewMailNum();
}

void MailLayer::onEnter() {
  ScreenLayer::onEnter();
  changeAllMailShow();
}

void MailLayer::onExit() {
  if (MailModle* model = mails()) {
    model->setNewMailFlag(false);
    model->clearMail();
  }
  // Every registration under this screen goes, a row's open delete question included.
  ScreenLayer::onExit();
}

void MailLayer::changeNewMailNum() {
  const int count = mails() ? mails()->getNewMailNum() : 0;
  if (badge_) badge_->setVisible(count != 0);
  // At zero the badge is hidden and its label keeps the old number, which the next non-zero count
  // overwrites.
  if (count != 0 && badgeLabel_) badgeLabel_->setString(std::to_string(count));
}

void MailLayer::changeAllMailShow() {
  const int held = mails() ? static_cast<int>(mails()->getMailSize()) : 0;
  // With 27 mails held this shows "20/20", with 8 "8/20". The "/20" is written out, so it must
  // change together with kShownMails.
  if (countLabel_) countLabel_->setString(std::to_string(std::min(held, kShownMails)) + "/20");
}

void MailLayer::onGetMailList(CCMessage* message) {
  // Only the list reply ends an ask. A new-mail push, a deletion or a row's call without a message
  // leaves the flag up, since the page is still on its way.
  if (message && message->getType() == kMsgMailListReady) listAsked_ = false;
  changeNewMailNum();
  if (list_) list_->changeMessage();
  changeAllMailShow();
}

void MailLayer::onGetMailAtts(CCMessage* message) {
  auto* payload = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* boxed = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("result")) : nullptr;
  // A missing result counts as 0 here and raises no dialog, whereas the popup credits rewards only
  // for a result that is present.
  const int result = boxed ? boxed->getValue() : 0;
  changeNewMailNum();
  if (list_) list_->changeMessage();
  if (result != 0) {
    const LocalizeSystem* texts = LocalizeSystem::sharedLocalizeSystem();
    // The code itself is the text key: result 7 looks up "7".
    Dialog::showDialog(texts->getString("error"), texts->getString(std::to_string(result)), 1, nullptr);
  }
}

void MailLayer::askForMoreMails() {
  // A second press before the answer would fetch the same page twice and show its mails twice.
  if (listAsked_) return;
  listAsked_ = true;
  // The number of mails already held tells the server where to go on: with 20 held it sends 20.
  UserRequest::sharedUserRequest()->sendMailListget(mails() ? static_cast<int>(mails()->getMailSize()) : 0);
}

void MailLayer::buttonReturnCallBack(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("MainScene");
}

}  // namespace kz
