#pragma once
// A bare stop after a battle, on the way back to the main menu. The end dialogs go back by themselves, so
// nothing opens this scene today.

#include "Classes/Scenes/StartMenuScene.h"

namespace kz {

class GameEndScene : public StartMenuScene {
 public:
  static GameEndScene* create();
  ~GameEndScene() override;
};

}  // namespace kz
