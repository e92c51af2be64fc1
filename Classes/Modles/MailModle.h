#pragma once
// The player's mailbox: the mails held on the device, newest first, with the counts and flags that the main
// menu and the mail screen show. The network client fills it from the server's mail messages; the mail
// screen reads and changes it. Owned by the model registry; emptied when the connection is lost.

#include <cstdint>
#include <limits>
#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/MailInfo.h"
#include "Classes/Modles/ModleSlot.h"

namespace kz {

class MailModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kMail;

  bool init() override;
  void resetAccountData() override { clearMail(); }

  // A copy goes to the front, or to the end.
  void AddNewMail(const MailInfo& mail);
  void PushOldMail(const MailInfo& mail);
  // Up by one, held at the largest int (the server may have set any count).
  void addNewMailNum() {
    if (newMailNum_ < std::numeric_limits<int>::max()) ++newMailNum_;
  }
  int getNewMailNum() const { return newMailNum_; }

  // A copy of the mail at the position (0 the first); the position must be below the number of mails.
  MailInfo getMailMessageByPos(size_t pos) const;
  size_t getMailSize() const { return mails_.size(); }
  const std::vector<MailInfo>& getMails() const { return mails_; }

  // The first unread mail with the id becomes read and the new-mail count falls by one, not below 0.
  void setMailRead(uint64_t id);
  // Whether the first mail with the id has attachments; false when none has the id.
  bool IsMailHaveAtts(uint64_t id) const;
  // Empties the attachments of every mail with the id: they were taken.
  void getMailAtts(uint64_t id);
  // Removes every mail with the id; each unread one lowers the new-mail count, not below 0. Whether any
  // mail had the id.
  bool DeleteMail(uint64_t id);
  // A new mail arrived, some mail is unread, or the new-mail count is above 0.
  bool getisHaveNewMail() const;
  // Removes every mail and clears both flags; the new-mail count stays.
  void clearMail();

  bool getNewMailFlag() const { return newMailFlag_; }
  void setNewMailFlag(bool arrived) { newMailFlag_ = arrived; }
  bool isAllLoaded() const { return allLoaded_; }
  void setAllLoaded(bool loaded) { allLoaded_ = loaded; }
  void setNewMailNum(int count) { newMailNum_ = count; }
  // The number of mails the server keeps for the player, as it last said.
  int getMailCount() const { return mailCount_; }
  void setMailCount(int count) { mailCount_ = count; }

 private:
  void lowerNewMailNum();

  std::vector<MailInfo> mails_;
  bool newMailFlag_ = false;
  bool allLoaded_ = false;
  int newMailNum_ = 0;
  int mailCount_ = 0;
};

}  // namespace kz
