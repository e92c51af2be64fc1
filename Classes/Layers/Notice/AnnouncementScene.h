#pragma once
// A scene of the announcements with the orchard background alone; no screen opens it. Made by `create`;
// owned by the director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class AnnouncementScene : public ScreenScene {
 public:
  AnnouncementScene() : ScreenScene("AnnouncementScene") {}
  static AnnouncementScene* create() { return ScreenScene::create<AnnouncementScene>(); }

  void loadLayer() override { createBackground(); }
};

}  // namespace kz
