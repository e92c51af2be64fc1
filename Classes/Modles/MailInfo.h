#pragma once
// One mail of the player's mailbox as the server sent it, with its attachments. A plain record, copied by
// value into and out of the mail model.

#include <cstdint>
#include <string>
#include <vector>

namespace kz {

struct MailAttachment {
  int type = 0;
  int param = 0;
  int count = 0;
};

struct MailInfo {
  uint64_t id = 0;
  int mailType = 0;
  // 1 unread, 0 read.
  int isNewMail = 0;
  int64_t senderHead = 0;
  std::string senderName;
  std::string title;
  std::string content;
  int sendTime = 0;
  std::vector<MailAttachment> atts;
  int expireTime = 0;
};

}  // namespace kz
