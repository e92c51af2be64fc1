#pragma once
// The mail popup ("Mail_dk.ccbi"): one mail's title and full text, its attachments as reward rows, and
// either the take button (with attachments) or OK. Taking the attachments waits for the server's answer
// (bus 133), which names no mail: until it comes the popup ignores its buttons, so it cannot be closed,
// asked twice or left for another mail, and its answer is credited to this mail's rewards alone. It is
// modal and closes by removing itself.
//
// Owned by the mail screen, to which the opening row adds it.

#include <cstdint>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace kz {

class MailContentListLayer;

class MailContentLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "MailContentLayer";
  static constexpr int kList = 1;
  static constexpr int kTitleLabel = 101;
  static constexpr int kContentLabel = 102;
  static constexpr int kAttachmentGroup = 201;
  static constexpr int kNoAttachmentGroup = 202;
  static constexpr int kTakeButton = 301;
  static constexpr int kSecondTakeButton = 302;
  static constexpr int kOkButton = 303;
  static constexpr int kAttachmentsOnly = 88;

  bool registerMessages() override;
  void loadUI() override;
  void onEnter() override;

  // Fills the popup from the mail at the list position.
  void setByPos(int position);
  // Bus 133.
  void AcceptAttsMessage(CCMessage* message);

  void buttonGetAttsCallback(engine::Object* sender);
  void buttonOKCallBack(engine::Object* sender);

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;

  MailContentListLayer* getListLayer() const { return list_; }
  uint64_t getMailId() const { return mailId_; }
  bool isWaiting() const { return waiting_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  MailContentListLayer* list_ = nullptr;
  int position_ = 0;
  uint64_t mailId_ = 0;
  bool waiting_ = false;
};

class MailContentLayerLoader : public engine::LoaderOf<MailContentLayer, engine::LayerLoader> {};

}  // namespace kz
