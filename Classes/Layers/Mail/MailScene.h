#pragma once
// The scene of the mail screen: the orchard background with the mail screen ("Mail.ccbi") on the
// background layer. The main menu shows it after asking for the mail list. Made by `create`; owned by the
// director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class MailScene : public ScreenScene {
 public:
  static constexpr const char* kLayout = "Mail.ccbi";
  static constexpr int kLayerTag = 121;

  MailScene() : ScreenScene("MailScene") {}
  static MailScene* create() { return ScreenScene::create<MailScene>(); }

  void loadLayer() override;
};

}  // namespace kz
