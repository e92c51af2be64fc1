#pragma once
// One mail in the mail table: read or unread, with or without attachments, its title, its content on one
// line and its expiry. Its buttons open the mail in the mail popup and delete it (asking first while it
// still has attachments). Read from "MailCell.ccbi"; owned by the table view, which may drop it at any
// refresh, so the row keeps only its list position and its mail's id and reaches the screen through
// `MailLayer::running`.

#include <cstdint>

#include "Classes/Layers/Common/ScreenCell.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"

class CCMessage;

namespace kz {

class MailViewCell : public ScreenCell {
 public:
  static constexpr const char* kLoaderName = "MailViewCell";
  static constexpr const char* kPopupLayout = "Mail_dk.ccbi";
  static constexpr int kUnreadFrame = 101;
  static constexpr int kReadFrame = 102;
  static constexpr int kAttachmentMark = 113;
  static constexpr int kNoAttachmentMark = 114;
  static constexpr int kTitleLabel = 201;
  static constexpr int kBodyLabel = 202;
  static constexpr int kNoExpiry = 203;
  static constexpr int kExpiryLabel = 204;

  // Fills the row from the mail at the list position.
  void change(int position);
  void DeleteMail();
  // The answer to the delete question.
  void AcceptDialogMessage(CCMessage* message);

  void buttonReceiveCallBack(engine::Object* sender);
  void buttonDeleteCallBack(engine::Object* sender);

  int getPosition() const { return position_; }
  uint64_t getMailId() const { return mailId_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  int position_ = 0;
  uint64_t mailId_ = 0;
};

class MailViewCellLoader : public engine::LoaderOf<MailViewCell, engine::TableViewCellLoader> {};

}  // namespace kz
