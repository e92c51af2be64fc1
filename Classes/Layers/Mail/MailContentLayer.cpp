/*
 * Shows one mail of the mail model and settles its attachments with the server. setByPos copies
 * the mail's texts and id into the popup and picks one of two button groups. The take button sends
 * that id and raises waiting_, which both button handlers check and the bus answer clears. A good
 * answer books the list layer's rewards on the user model, and the popup then removes itself.
 */
#include "Classes/Layers/Mail/MailContentLayer.h"

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Common/ServerText.h"
#include "Classes/Layers/Mail/MailContentListLayer.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/UserRequest.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/Control.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

void MailContentLayer::bind(ScreenBindings& bindings) {
  // The layout's "buttonCancelCallBack" runs the take handler here, not a close, while both other
  // names close the popup.
  bindings.button("buttonCancelCallBack", &MailContentLayer::buttonGetAttsCallback)
      .button("buttonOkCallBack", &MailContentLayer::buttonOKCallBack)
      .button("buttonStartCallBack", &MailContentLayer::buttonOKCallBack);
}

bool MailContentLayer::onAssignMember(engine::Object* target, const std::string&, engine::Node*) {
  // Accepts whatever member name the layout assigns to this layer without storing the node, since
  // the code finds its nodes by tag.
  return target == this;
}

bool MailContentLayer::registerMessages() {
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgMailAttachmentsResult, nullptr,
                                                       &MailContentLayer::AcceptAttsMessage, this);
  return true;
}

void MailContentLayer::loadUI() { list_ = childByTag<MailContentListLayer>(this, kList); }

void MailContentLayer::onEnter() {
  ScreenLayer::onEnter();
  makeModal();
  playOpening(this);
}

void MailContentLayer::setByPos(int position) {
  const auto* mails = ModleFactory::shardModleFactory()->modle<MailModle>();
  // The sign is tested before the cast, because -1 as size_t would become a huge position. A stale
  // position leaves the popup unchanged.
  if (!mails || position < 0 || static_cast<size_t>(position) >= mails->getMailSize()) return;
  const MailInfo mail = mails->getMailMessageByPos(static_cast<size_t>(position));
  engine::Node* withGroup = getChildByTag(kAttachmentGroup);
  engine::Node* withoutGroup = getChildByTag(kNoAttachmentGroup);
  engine::Node* ok = childByTag(withoutGroup, kOkButton);
  engine::Node* take = childByTag(withGroup, kTakeButton);
  engine::Node* secondTake = childByTag(withGroup, kSecondTakeButton);
  raiseControls({ok, take, secondTake});
  const bool attached = !mail.atts.empty();
  // Visibility and enabling switch together, so the hidden group keeps no enabled button: with two
  // attachments the take buttons work and OK is off.
  if (withGroup) withGroup->setVisible(attached);
  if (withoutGroup) withoutGroup->setVisible(!attached);
  setEnabled(ok, !attached);
  setEnabled(take, attached);
  setEnabled(secondTake, attached);
  if (engine::Node* only = getChildByTag(kAttachmentsOnly)) only->setVisible(attached);
  setText(getChildByTag(kTitleLabel), ServerText::lookUp(mail.title));
  setText(getChildByTag(kContentLabel), ServerText::lookUp(mail.content));
  position_ = position;
  // The request names the mail by this id, so a list that shifts afterwards cannot redirect it.
  mailId_ = mail.id;
}

void MailContentLayer::buttonGetAttsCallback(engine::Object*) {
  if (waiting_) return;
  waiting_ = true;
  UserRequest::sharedUserRequest()->sendGetMailAttachment(mailId_);
}

void MailContentLayer::buttonOKCallBack(engine::Object*) {
  if (waiting_) return;
  // Closing while an answer is due would lose the rewards, as this popup is what credits them.
  removeFromParentAndCleanup(true);
}

void MailContentLayer::AcceptAttsMessage(CCMessage* message) {
  // Only the popup that asked takes the answer.
  if (!waiting_) return;
  waiting_ = false;
  // Removal may drop the last outside reference, so this one keeps the object alive until the
  // handler returns.
  const engine::Ref<MailContentLayer> keep(this);
  auto* payload = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* result = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("result")) : nullptr;
  // A missing or non-integer result credits nothing, yet the popup still closes. The rewards are
  // read before removal, while the list is still in the tree.
  if (result && result->getValue() == 0 && list_) {
    if (auto* user = ModleFactory::shardModleFactory()->modle<UserModle>())
      user->parseRewards(list_->getRewards());
  }
  removeFromParentAndCleanup(true);
}

}  // namespace kz
