/*
 * Keeps the mails in one vector whose order comes only from which end a mail is added to; nothing
 * sorts it. The new-mail count is held apart from the list: adding a mail leaves it alone, while
 * reading or deleting an unread one lowers it.
 */
#include "Classes/Modles/MailModle.h"

#include <algorithm>

namespace kz {

namespace {

constexpr int kUnread = 1;

}  // namespace

bool MailModle::init() {
  if (!BaseModle::init()) return false;
  clearMail();
  // Needed besides clearMail, which leaves the count as it is.
  newMailNum_ = 0;
  return true;
}

void MailModle::AddNewMail(const MailInfo& mail) { mails_.insert(mails_.begin(), mail); }

void MailModle::PushOldMail(const MailInfo& mail) { mails_.push_back(mail); }

MailInfo MailModle::getMailMessageByPos(size_t pos) const {
  return pos < mails_.size() ? mails_[pos] : MailInfo{};
}

void MailModle::setMailRead(uint64_t id) {
  // A mail already read is passed over, so a repeated call for the same id does not lower the
  // count twice.
  const auto mail = std::find_if(mails_.begin(), mails_.end(),
                                 [id](const MailInfo& mail) { return mail.id == id && mail.isNewMail != 0; });
  if (mail == mails_.end()) return;
  mail->isNewMail = 0;
  lowerNewMailNum();
}

bool MailModle::IsMailHaveAtts(uint64_t id) const {
  const auto mail =
      std::find_if(mails_.begin(), mails_.end(), [id](const MailInfo& mail) { return mail.id == id; });
  return mail != mails_.end() && !mail->atts.empty();
}

void MailModle::getMailAtts(uint64_t id) {
  for (MailInfo& mail : mails_) {
    if (mail.id == id) mail.atts.clear();
  }
}

bool MailModle::DeleteMail(uint64_t id) {
  const size_t removed = std::erase_if(mails_, [this, id](const MailInfo& mail) {
    if (mail.id != id) return false;
    if (mail.isNewMail == kUnread) lowerNewMailNum();
    return true;
  });
  return removed > 0;
}

bool MailModle::getisHaveNewMail() const {
  // The count can be above 0 while no mail is held, so the list alone cannot answer this.
  return newMailFlag_ || newMailNum_ > 0 ||
         std::any_of(mails_.begin(), mails_.end(),
                     [](const MailInfo& mail) { return mail.isNewMail == kUnread; });
}

void MailModle::clearMail() {
  mails_.clear();
  newMailFlag_ = false;
  allLoaded_ = false;
}

void MailModle::lowerNewMailNum() { newMailNum_ = newMailNum_ > 0 ? newMailNum_ - 1 : 0; }

}  // namespace kz
