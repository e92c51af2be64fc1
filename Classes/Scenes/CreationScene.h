#pragma once
// The scene of player creation: the orchard background and the creation layer on the content layer. The
// login screen shows it for a player without a name. Made by `create`; owned by the director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class CreationScene : public ScreenScene {
 public:
  CreationScene() : ScreenScene("CreationScene") {}
  static CreationScene* create() { return ScreenScene::create<CreationScene>(); }

  void loadLayer() override;
};

}  // namespace kz
