#pragma once
// A bare stop before a battle, on the way to the main menu. The item screen leads into battles by itself, so
// nothing opens this scene today.

#include "Classes/Scenes/StartMenuScene.h"

namespace kz {

class BattlePrepareScene : public StartMenuScene {
 public:
  static BattlePrepareScene* create();
  ~BattlePrepareScene() override;
};

}  // namespace kz
