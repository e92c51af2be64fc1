/*
 * Draws one row of the mail table and handles its two buttons. `change` ties the row to a list
 * position and a mail id; the callbacks work from that pair and fetch the mail itself from
 * `MailModle` when needed. Opening a mail marks it as read, refreshes the list and shows the popup
 * with its rewards. Deleting goes straight to `DeleteMail`, or first through a dialog whose answer
 * arrives in `AcceptDialogMessage`. The refresh can release the row, so the handlers hold a
 * reference to it while they run.
 */
#include "Classes/Layers/Mail/MailViewCell.h"

#include <algorithm>
#include <string>

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Common/Popup.h"
#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Layers/Common/ServerText.h"
#include "Classes/Layers/Mail/MailContentLayer.h"
#include "Classes/Layers/Mail/MailContentListLayer.h"
#include "Classes/Layers/Mail/MailLayer.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/RewardRecord.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

MailModle* mails() { return ModleFactory::shardModleFactory()->modle<MailModle>(); }

// The attachment as a reward record: money goes by its kind (200 gold, 201 crystal), a book by its id,
// every other kind with the value 1.
engine::Dictionary* rewardOf(const MailAttachment& attachment) {
  constexpr int kMoney = 2;
  constexpr int kSkillBook = 3;
  constexpr int kMoneyRewardBase = 200;
  // Gold of kind 0 becomes type 200 and crystal of kind 1 becomes 201. A money attachment with
  // param 1 and count 50 thus gives the record (201, 1, 50), and a book with param 17 gives (3,
  // 17, count).
  const int type = attachment.type == kMoney ? attachment.param + kMoneyRewardBase : attachment.type;
  const int value = attachment.type == kSkillBook ? attachment.param : 1;
  return createRewardRecord(type, value, attachment.count);
}

}  // namespace

void MailViewCell::bind(ScreenBindings& bindings) {
  bindings.button("buttonSellectCallBack", &MailViewCell::buttonReceiveCallBack)
      .button("buttondeleteCallBack", &MailViewCell::buttonDeleteCallBack);
}

// A position outside the list, or a missing model, leaves the row exactly as it was, its old
// position and id included.
void MailViewCell::change(int position) {
  if (!mails() || position < 0 || static_cast<size_t>(position) >= mails()->getMailSize()) return;
  const MailInfo mail = mails()->getMailMessageByPos(static_cast<size_t>(position));
  const bool unread = mail.isNewMail == 1;
  engine::Node* unreadFrame = getChildByTag(kUnreadFrame);
  engine::Node* readFrame = getChildByTag(kReadFrame);
  setShown(unreadFrame, unread);
  setShown(readFrame, !unread);
  // Both attachment marks are looked up inside the visible frame, so the frame has to be chosen
  // first; exactly one of the two marks is then shown.
  engine::Node* shown = unread ? unreadFrame : readFrame;
  setShown(childByTag(shown, kAttachmentMark), !mail.atts.empty());
  setShown(childByTag(shown, kNoAttachmentMark), mail.atts.empty());

  std::string content = mail.content;
  // Line breaks are cut out without a space in their place, so "ab\ncd" reads "abcd". This works
  // on a copy, and the shortened text is also what `lookUp` receives.
  content.erase(std::remove(content.begin(), content.end(), '\n'), content.end());
  setTextOnOneLine(getChildByTag(kTitleLabel), ServerText::lookUp(mail.title));
  setTextOnOneLine(getChildByTag(kBodyLabel), ServerText::lookUp(content));

  // An expiry time of 0 means the mail does not expire: the time label gives way to the no-expiry
  // node.
  const bool expires = mail.expireTime != 0;
  setShown(getChildByTag(kExpiryLabel), expires);
  setShown(getChildByTag(kNoExpiry), !expires);
  if (expires)
    setText(getChildByTag(kExpiryLabel),
            LocalizeSystem::sharedLocalizeSystem()->getString("time1", mail.expireTime));
  position_ = position;
  mailId_ = mail.id;
}

void MailViewCell::buttonReceiveCallBack(engine::Object*) {
  // The refresh below drops this row from its table while its button is still being handled.
  const engine::Ref<MailViewCell> keep(this);
  MailLayer* screen = MailLayer::running();
  MailModle* model = mails();
  // The list may have become shorter since `change` ran, so the position is checked again before
  // use.
  if (!model || static_cast<size_t>(position_) >= model->getMailSize()) return;
  UserRequest::sharedUserRequest()->sendMailRead(mailId_);
  // The model is marked before the list is refreshed, so that the refresh already finds this mail
  // as read.
  model->setMailRead(mailId_);
  if (screen) screen->onGetMailList(nullptr);

  // The mail is found by position here but was marked by id above, so marking must not change the
  // order of the list.
  const MailInfo mail = model->getMailMessageByPos(static_cast<size_t>(position_));
  engine::Ref<engine::Array> rewards = engine::Array::create();
  for (const MailAttachment& attachment : mail.atts) rewards->addObject(rewardOf(attachment));

  ScreenLayer::playSound();
  if (!screen) return;
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  // The popup and the list inside it are custom node types; both loaders must be registered before
  // the layout is read.
  library->registerNodeLoader<MailContentLayerLoader>(MailContentLayer::kLoaderName);
  library->registerNodeLoader<MailContentListLayerLoader>(MailContentListLayer::kLoaderName);
  auto* popup = dynamic_cast<MailContentLayer*>(
      AnimationHelper::getCCBINodeWithLoaderLibrary(library, kPopupLayout, this));
  if (popup) {
    popup->setPosition({0, 0});
    popup->setByPos(position_);
    if (MailContentListLayer* list = popup->getListLayer()) list->setRewards(rewards);
    screen->addChild(popup);
  }
  engine::log("buttonReceiveCallBack");
}

void MailViewCell::buttonDeleteCallBack(engine::Object*) {
  const engine::Ref<MailViewCell> keep(this);
  ScreenLayer::playSound();
  // The model is asked by id, so a shift in list positions since the row was drawn does not matter
  // here.
  if (mails() && mails()->IsMailHaveAtts(mailId_)) {
    Dialog* dialog = Dialog::showDialog(
        "", LocalizeSystem::sharedLocalizeSystem()->getString("MailDeleteTip1"), 2, nullptr);
    // Filed under the screen and answered only by this dialog: when the screen leaves, the question goes
    // with it, and no later dialog anywhere can delete this mail.
    if (MailLayer* screen = MailLayer::running(); dialog && screen) {
      CCMessageManager::defaultManager()->registerReceiver(screen, kMsgDialogResult, dialog,
                                                           &MailViewCell::AcceptDialogMessage, this);
    }
  } else {
    DeleteMail();
  }
  engine::log("buttonDeleteCallBack");
}

void MailViewCell::AcceptDialogMessage(CCMessage* message) {
  const engine::Ref<MailViewCell> keep(this);
  if (MailLayer* screen = MailLayer::running()) {
    // Removed before the answer is read, so one question is answered at most once. The receiver
    // was filed under the screen, not the row, and has to be removed under the same key.
    CCMessageManager::defaultManager()->removeReceiver(screen, kMsgDialogResult,
                                                       &MailViewCell::AcceptDialogMessage);
  }
  auto* answer = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* sure = answer ? dynamic_cast<engine::Bool*>(answer->objectForKey("sure")) : nullptr;
  // A missing message, a missing "sure" entry or one of another type counts as no.
  if (sure && sure->getValue()) DeleteMail();
}

void MailViewCell::DeleteMail() {
  const engine::Ref<MailViewCell> keep(this);
  MailLayer* screen = MailLayer::running();
  // The local list loses the mail before the refresh, which therefore need not wait for the
  // server's reply.
  if (MailModle* model = mails()) model->DeleteMail(mailId_);
  UserRequest::sharedUserRequest()->sendMailDelete(mailId_);
  if (screen) screen->onGetMailList(nullptr);
}

}  // namespace kz
